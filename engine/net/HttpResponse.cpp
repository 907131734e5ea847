/*
 * Finds a reply header by linear search; the returned view points into this response.
 */
#include "engine/net/HttpResponse.h"

namespace engine {

std::string_view HttpResponse::Header(std::string_view name) const {
    for (const auto& header : headers) {
        if (header.NameIs(name)) return header.value;
    }
    return {};
}

}  // namespace engine
