#include "tools/JsonText.h"

#include <exception>
#include <memory>

namespace tools {

bool parseJson(const std::string& text, Json::Value& root, std::string* errors) {
    std::string why;
    bool parsed = false;
    try {
        const Json::CharReaderBuilder builder;
        const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        parsed = reader->parse(text.data(), text.data() + text.size(), &root, &why);
    } catch (const std::exception& error) {
        // Nothing of a text the reader gave up on is trusted.
        root = Json::Value();
        why = error.what();
    }
    if (errors) *errors = why;
    return parsed;
}

}  // namespace tools
