/*
 * Turns JSON text into Json values by handling the events of nlohmann's SAX parser, so that each
 * value can be given its line. The text passes through an iterator that counts lines, and the
 * builder reads that count whenever it adds a value or refuses the text. A stack of open
 * containers decides where the next value goes.
 */
#include <iterator>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/assets/json.h"
#include "engine/core/intern.h"

namespace engine {
namespace {

struct Lines {
    int current = 1;
    int ofLastToken = 1;  ///< The parser reads one character past a number, which may be a line break.
};

/// Hands the text to the parser and counts the lines that it has read.
struct CountingIterator {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    const char* position;
    Lines* lines;

    const char& operator*() const { return *position; }
    bool operator==(const CountingIterator&) const = default;

    CountingIterator& operator++() {
        // After "12" and a line break, the parser has read the break to find the number's end:
        // current is already 2, but ofLastToken is still 1, which is the number's line.
        if (*position++ == '\n') {
            ++lines->current;
        } else {
            lines->ofLastToken = lines->current;
        }
        return *this;
    }
};

class Builder final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit Builder(std::string_view source) : _source(Intern(source)) {}

    Json Parse(std::string_view text) {
        const CountingIterator begin{text.data(), &_lines};
        const CountingIterator end{text.data() + text.size(), &_lines};
        // The returned flag is not needed, as faults in the text reach parse_error, which throws.
        nlohmann::json::sax_parse(begin, end, this);
        return std::move(_root);
    }

    // Add returns a pointer that is never null, which converts to true and tells the parser to go
    // on.
    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override { return Add(value); }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::Object()); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::Array()); }
    bool end_array() override { return Close(); }

    // The parser reports whole numbers without a minus sign here. Those above 9223372036854775807
    // do not fit the signed type and become doubles, which may round them.
    bool number_unsigned(std::uint64_t value) override {
        return std::in_range<std::int64_t>(value) ? Add(static_cast<std::int64_t>(value))
                                                  : Add(static_cast<double>(value));
    }

    bool key(std::string& key) override {
        // Without this check, Set would quietly replace the earlier value.
        if (_open.back()->Find(key)) Refuse(fmt::format("'{}' stands here twice", key));
        _key = std::move(key);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        const std::string_view message = error.what();
        const std::size_t reason = message.find("syntax error");
        Refuse(reason == std::string_view::npos ? message : message.substr(reason));
    }

private:
    static constexpr std::size_t kDeepest = 200;  // Levels; whatever walks a value recurses once for each.

    Json* Add(Json value) {
        value.SetPlace(_source, _lines.ofLastToken);
        if (_open.empty()) return &(_root = std::move(value));
        Json& parent = *_open.back();
        // The pointers in _open stay valid because a container gains nothing while one of its
        // children is open, so its vector cannot move that child.
        return parent.IsArray() ? &parent.Append(std::move(value)) : &parent.Set(_key, std::move(value));
    }

    bool Open(Json container) {
        // Checked before adding: 200 containers may be open at once, and the next one inside them
        // is refused.
        if (_open.size() == kDeepest) Refuse("nested too deeply");
        _open.push_back(Add(std::move(container)));
        return true;
    }

    bool Close() {
        _open.pop_back();
        return true;
    }

    [[noreturn]] void Refuse(std::string_view reason) const {
        throw JsonError(fmt::format("{}:{}: {}", _source, _lines.ofLastToken, reason));
    }

    // Interned, because the values keep this pointer after the builder is gone.
    const char* _source;
    Lines _lines;
    Json _root;
    std::vector<Json*> _open;
    // The name read last, held until its value arrives. A container uses it up in Open, before the
    // keys inside overwrite it.
    std::string _key;
};

}  // namespace

Json Json::Parse(std::string_view text, std::string_view source) { return Builder(source).Parse(text); }

}  // namespace engine
