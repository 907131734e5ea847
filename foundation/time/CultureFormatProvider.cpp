#include "foundation/time/CultureFormatProvider.h"

#include "engine/Log.h"

const DateTimeFormatInfo& DateTimeFormatInfo::Invariant() {
    static const DateTimeFormatInfo info{
        "MM/dd/yyyy",
        "dddd, dd MMMM yyyy",
        "HH:mm",
        "HH:mm:ss",
        "dddd, dd MMMM yyyy HH:mm:ss",
        "yyyy'-'MM'-'dd'T'HH':'mm':'ss",
        "/",
        ":",
        "AM",
        "PM",
        {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October", "November",
         "December"},
        {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
        {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
        {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
    };
    return info;
}

const DateTimeFormatInfo* CultureFormatProvider::GetFormat(FormatType formatType) const {
    if (formatType != FormatType::DateTime) return nullptr;
    if (cultureName == kInvariantCulture) return &DateTimeFormatInfo::Invariant();
    engine::Log::Warning(std::string(kUnknownCulture) + cultureName);
    return nullptr;
}
