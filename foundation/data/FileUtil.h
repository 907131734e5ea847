#pragma once
// Files in the persistent-data folder: records in a typed, versioned binary file, lines of text,
// records as JSON text, and SHA-256 checksums. Every name is relative to the data folder and
// cannot leave it (absolute names and ".." parts are refused); writes go to a temporary file that
// is renamed over the target, so a failed save never leaves half a file.
//
// Record file: "SGOB", format version (u32, little-endian), type name length (u32) and type name,
// payload length (u32) and payload (the record's ENGINE_FIELDS as JSON). Loading checks every
// part against the expected type and never creates a type the file names.
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/Files.h"
#include "engine/JsonUtility.h"

class FileUtil {
public:
    static constexpr std::string_view kMagic = "SGOB";
    static constexpr std::uint32_t kFormatVersion = 1;
    static constexpr std::size_t kChecksumBufferSize = 32768;
    static constexpr std::string_view kLineBreak = "\n";
    // Log texts.
    static constexpr std::string_view kSaveFailed = "FileUtil: could not save ";
    static constexpr std::string_view kMissingFile = "FileUtil: no file ";
    static constexpr std::string_view kLoadFailed = "FileUtil: could not load ";
    static constexpr std::string_view kBadMagic = "not a record file";
    static constexpr std::string_view kBadVersion = "unknown format version";
    static constexpr std::string_view kWrongType = "record of another type: ";
    static constexpr std::string_view kTruncated = "damaged or truncated";
    static constexpr std::string_view kBadPayload = "record does not read";
    static constexpr std::string_view kDeleted = "FileUtil: deleted damaged file ";
    static constexpr std::string_view kReasonSeparator = ": ";

    // Saves the record; false (with a log line) when it could not be written. compress is unused.
    template <class T>
    static bool SaveData(std::string_view path, const T& sObject, bool compress = false);
    template <class T>
    static bool SaveDataToAppPersist(std::string_view fName, const T& sObject, bool compress = false) {
        return SaveData(fName, sObject, compress);
    }
    // The saved record, or nothing when the file is missing or damaged (logged; a damaged file is
    // deleted when deleteCorrupted). uncompress is unused.
    template <class T>
    static std::optional<T> LoadDataFromFile(std::string_view path, bool deleteCorrupted, bool uncompress = false);
    template <class T>
    static std::optional<T> LoadDataFromAppPersistFile(std::string_view fName, bool deleteCorrupted,
                                                       bool uncompress = false) {
        return LoadDataFromFile<T>(fName, deleteCorrupted, uncompress);
    }

    // Text files: each line followed by a line break.
    static engine::FileResult SaveToTextFile(std::string_view path, const std::vector<std::string>& lines);
    static engine::FileResult SaveToTextFileAppPersist(std::string_view fName, const std::vector<std::string>& lines) {
        return SaveToTextFile(fName, lines);
    }
    // Appends only to an existing file; a missing one is left missing (and reported).
    static engine::FileResult AddToTextFile(std::string_view path, const std::vector<std::string>& lines);
    // The lines (a final line break gives no empty line), or nothing when the file is missing.
    static std::optional<std::vector<std::string>> ReadTextFile(std::string_view path);
    static std::optional<std::string> ReadTextFileToSingleString(std::string_view path);

    template <class T>
    static engine::FileResult SaveObjectJsonToAppPersist(std::string_view fName, const T& sObject) {
        return SaveToTextFileAppPersist(fName, SplitLines(engine::JsonUtility::ToJson(sObject, true)));
    }
    // The record read from the file's JSON, or nothing when the file is missing or does not read.
    template <class T>
    static std::optional<T> LoadObjectJsonFromAppPersist(std::string_view fName) {
        const std::optional<std::string> text = ReadTextFileToSingleString(fName);
        if (!text) return std::nullopt;
        T value{};
        if (!engine::JsonUtility::FromJsonOverwrite(*text, value)) return std::nullopt;
        return value;
    }
    static engine::FileResult DeleteFilefromAppPersist(std::string_view fName);

    // SHA-256 of the file's bytes as 64 upper-case hex digits; empty (with a warning) when the file
    // cannot be read.
    static std::string GetChecksum(std::string_view file);
    // The same over the rest of a stream, read in buffers of kChecksumBufferSize bytes.
    static std::string GetChecksumBuffered(std::istream& stream);

    // The record file bytes of a payload, and the payload of record file bytes (nothing with the
    // reason in error when any part does not match).
    static std::vector<std::uint8_t> EncodeRecord(std::string_view typeName, std::string_view payload);
    static std::optional<std::string> DecodeRecord(const std::vector<std::uint8_t>& bytes, std::string_view typeName,
                                                   std::string& error);

private:
    template <class T>
    static std::string TypeNameOf() {
        return typeid(T).name();
    }
    static std::vector<std::string> SplitLines(std::string_view text);
    static void ReportMissing(std::string_view path);
    static void ReportLoadFailure(std::string_view path, std::string_view reason, bool deleteCorrupted);
    static void ReportSaveFailure(std::string_view path, std::string_view reason);
};

template <class T>
bool FileUtil::SaveData(std::string_view path, const T& sObject, bool /*compress*/) {
    const engine::FileResult written =
        engine::Files::WriteBytes(path, EncodeRecord(TypeNameOf<T>(), engine::JsonUtility::ToJson(sObject)));
    if (!written) ReportSaveFailure(path, written.error);
    return written.ok;
}

template <class T>
std::optional<T> FileUtil::LoadDataFromFile(std::string_view path, bool deleteCorrupted, bool /*uncompress*/) {
    if (!engine::Files::Exists(path)) {
        ReportMissing(path);
        return std::nullopt;
    }
    const engine::FileBytes read = engine::Files::ReadBytes(path);
    if (!read) {
        ReportLoadFailure(path, read.error, false);
        return std::nullopt;
    }
    std::string error;
    const std::optional<std::string> payload = DecodeRecord(read.bytes, TypeNameOf<T>(), error);
    T value{};
    if (payload && !engine::JsonUtility::FromJsonOverwrite(*payload, value)) error = kBadPayload;
    if (!payload || !error.empty()) {
        ReportLoadFailure(path, error, deleteCorrupted);
        return std::nullopt;
    }
    return value;
}
