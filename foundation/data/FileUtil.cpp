/*
 * Reads and writes whole files through the engine's file layer and frames typed records. Saving
 * wraps JSON text with EncodeRecord; loading hands the bytes to DecodeRecord, which checks magic,
 * version, type name and payload in that order and gives the first mismatch as the reason to be
 * logged. Both checksum functions end in the same hash and formatting, so equal bytes give equal
 * strings.
 */
#include "foundation/data/FileUtil.h"

#include <algorithm>

#include "engine/Hash.h"
#include "engine/Log.h"
#include "foundation/text/TextLineUtil.h"

namespace {
// Lowest byte first, whatever the machine's own order: 258 becomes 2, 1, 0, 0.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

bool GetU32(const std::vector<std::uint8_t>& bytes, std::size_t& at, std::uint32_t& value) {
    // at must not be past the end, or this unsigned difference would wrap to a huge number.
    // DecodeRecord keeps to that by checking each length before it advances.
    if (bytes.size() - at < 4) return false;
    value = 0;
    for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(bytes[at + i]) << (8 * i);
    at += 4;
    return true;
}

std::string UpperHex(std::string_view digest) {
    std::string hex = engine::Hash::ToHex(digest);
    for (char& c : hex) {
        if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
    }
    return hex;
}
}  // namespace

// Type name Foo with payload {} gives 21 bytes: 4 of magic, 4 of version, 4 + 3 for the name and 4
// + 2 for the payload.
std::vector<std::uint8_t> FileUtil::EncodeRecord(std::string_view typeName, std::string_view payload) {
    std::vector<std::uint8_t> out(kMagic.begin(), kMagic.end());
    PutU32(out, kFormatVersion);
    PutU32(out, static_cast<std::uint32_t>(typeName.size()));
    out.insert(out.end(), typeName.begin(), typeName.end());
    PutU32(out, static_cast<std::uint32_t>(payload.size()));
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

std::optional<std::string> FileUtil::DecodeRecord(const std::vector<std::uint8_t>& bytes, std::string_view typeName,
                                                  std::string& error) {
    // LoadDataFromFile also takes a non-empty error as failure, so text left from an earlier call
    // must go.
    error.clear();
    if (bytes.size() < kMagic.size() || !std::equal(kMagic.begin(), kMagic.end(), bytes.begin())) {
        error = kBadMagic;
        return std::nullopt;
    }
    std::size_t at = kMagic.size();
    std::uint32_t version = 0, nameLength = 0, payloadLength = 0;
    if (!GetU32(bytes, at, version)) {
        error = kTruncated;
        return std::nullopt;
    }
    if (version != kFormatVersion) {
        error = kBadVersion;
        return std::nullopt;
    }
    // The length comes from the file, so it is compared with the bytes left before the name is
    // built from them.
    if (!GetU32(bytes, at, nameLength) || bytes.size() - at < nameLength) {
        error = kTruncated;
        return std::nullopt;
    }
    const std::string name(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                           bytes.begin() + static_cast<std::ptrdiff_t>(at + nameLength));
    at += nameLength;
    if (name != typeName) {
        error = std::string(kWrongType) + name;
        return std::nullopt;
    }
    // The match must be exact, so extra bytes at the end are refused as well as missing ones. In
    // the 21-byte example at stands at 19 here and the length must be 2.
    if (!GetU32(bytes, at, payloadLength) || bytes.size() - at != payloadLength) {
        error = kTruncated;
        return std::nullopt;
    }
    return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.end());
}

void FileUtil::ReportSaveFailure(std::string_view path, std::string_view reason) {
    engine::Log::Error(std::string(kSaveFailed) + std::string(path) + std::string(kReasonSeparator) +
                       std::string(reason));
}

void FileUtil::ReportMissing(std::string_view path) {
    engine::Log::Info(std::string(kMissingFile) + std::string(path));
}

void FileUtil::ReportLoadFailure(std::string_view path, std::string_view reason, bool deleteCorrupted) {
    engine::Log::Warning(std::string(kLoadFailed) + std::string(path));
    engine::Log::Warning(std::string(reason));
    if (deleteCorrupted && engine::Files::Delete(path)) engine::Log::Info(std::string(kDeleted) + std::string(path));
}

std::vector<std::string> FileUtil::SplitLines(std::string_view text) { return TextLineUtil::GetLines(text, false); }

engine::FileResult FileUtil::SaveToTextFile(std::string_view path, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + std::string(kLineBreak);
    return engine::Files::WriteText(path, text);
}

engine::FileResult FileUtil::AddToTextFile(std::string_view path, const std::vector<std::string>& lines) {
    engine::FileText existing = engine::Files::ReadText(path);
    if (!existing) return existing;
    // The old text is kept as it stands, so a last line without a break is continued: a followed
    // by the new line b gives ab.
    for (const std::string& line : lines) existing.text += line + std::string(kLineBreak);
    return engine::Files::WriteText(path, existing.text);
}

std::optional<std::vector<std::string>> FileUtil::ReadTextFile(std::string_view path) {
    const std::optional<std::string> text = ReadTextFileToSingleString(path);
    if (!text) return std::nullopt;
    return TextLineUtil::GetLines(*text);
}

// A missing file and one that fails to read look alike to the caller; neither is logged here.
std::optional<std::string> FileUtil::ReadTextFileToSingleString(std::string_view path) {
    if (!engine::Files::Exists(path)) return std::nullopt;
    engine::FileText read = engine::Files::ReadText(path);
    if (!read) return std::nullopt;
    return std::move(read.text);
}

engine::FileResult FileUtil::DeleteFilefromAppPersist(std::string_view fName) { return engine::Files::Delete(fName); }

std::string FileUtil::GetChecksum(std::string_view file) {
    const engine::FileBytes read = engine::Files::ReadBytes(file);
    if (!read) {
        engine::Log::Warning(std::string(kLoadFailed) + std::string(file) + std::string(kReasonSeparator) + read.error);
        return {};
    }
    return UpperHex(
        engine::Hash::Sha256(std::string_view(reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size())));
}

std::string FileUtil::GetChecksumBuffered(std::istream& stream) {
    // The engine hashes whole byte strings; the buffer only bounds each read.
    std::string data;
    std::vector<char> buffer(kChecksumBufferSize);
    // The last read falls short and sets the fail state, yet gcount still counts its bytes: 40000
    // bytes arrive as 32768, then 7232. The next read yields none and ends the loop.
    while (stream.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || stream.gcount() > 0) {
        data.append(buffer.data(), static_cast<std::size_t>(stream.gcount()));
    }
    return UpperHex(engine::Hash::Sha256(data));
}
