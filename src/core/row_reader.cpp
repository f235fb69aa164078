// The rows of a reply read by simdjson's DOM parser straight into their
// block: no QJsonDocument and no object per row, which cost several times the
// reply's size. The parser validates the reply (UTF-8 included) and
// unescapes its texts, surrogate pairs into UTF-8. A large reply is read in
// batches of its list's elements as it arrives (row_stream.cpp); each batch
// and the object around the list are read here. Where QJsonDocument reads
// the same text otherwise, or where simdjson's reading cannot tell what
// QJsonDocument would read, the reply is left to QJsonDocument whole, which
// also says what is wrong with a broken one; text that is no UTF-8, or no
// JSON though QJsonDocument would read it, is refused. The cases left to QJsonDocument, each named below:
// - a key twice in a row, or "data" twice: QJsonDocument keeps the last;
// - a number that is zero written with a fraction or an exponent ("0.0",
//   "1e-400"): QJsonDocument refuses one that underflowed, and the parsed
//   value cannot say which it was;
// - and what simdjson refuses that QJsonDocument may read: a lone surrogate
//   escape ("\ud800"), a whole number past 64 bits, a byte order mark, a
//   number such as "1." or ".5", a raw control character in a text, nesting
//   deeper than kDepth, as well as every real fault.
// A text or key that begins with U+FEFF keeps it, read here or there
// (QJsonDocument drops it where it is written as UTF-8, so it is given the
// character escaped).
#include "core/row_block.h"

#include <simdjson.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <string_view>
#include <vector>

namespace {

using namespace rowdata;
namespace dom = simdjson::dom;

// Beyond this nesting (the reply's object, its list and a row count) the
// reply is left to QJsonDocument, which reads up to 1024 levels.
constexpr size_t kDepth = 64;
// A parse thread's parser is made once for a batch and its last element;
// its buffers (about three times that once written) stay for the thread's
// life. A larger text has a parser of its own, which goes after it.
constexpr size_t kParserCapacity = size_t(kBatchBytes) + (size_t(256) << 10);

constexpr std::string_view kMark = "\xef\xbb\xbf"; // U+FEFF
constexpr std::string_view kMarkEscaped = "\\ufeff";

// any number that is zero written with a fraction or an exponent
bool isDeferredNumber(const dom::element &v)
{
    return v.type() == dom::element_type::DOUBLE && v.get_double().value_unsafe() == 0;
}

// true when QJsonDocument reads the value as simdjson did, nested values included
bool plain(const dom::element &v)
{
    switch (v.type()) {
    case dom::element_type::ARRAY: {
        const dom::array list = v.get_array().value_unsafe();
        for (const dom::element e : list)
            if (!plain(e))
                return false;
        return true;
    }
    case dom::element_type::OBJECT: {
        const dom::object object = v.get_object().value_unsafe();
        for (const dom::key_value_pair m : object)
            if (!plain(m.value))
                return false;
        return true;
    }
    case dom::element_type::STRING:
        return true;
    default:
        return !isDeferredNumber(v);
    }
}

// True when the text is JSON (RFC 8259; a byte order mark before it is
// let by, as QJsonDocument does): what JSON allows and simdjson refuses goes
// on to QJsonDocument, but not what QJsonDocument reads beyond JSON ("\a"
// as "a", "\x00" as "x00", a raw tab or control character in a text, numbers
// such as "1.", ".5" or "2.e3"). The UTF-8 is checked apart.
bool isJson(std::string_view s)
{
    size_t i = s.starts_with("\xef\xbb\xbf") ? 3 : 0;
    const size_t n = s.size();
    std::vector<char> open; // the containers around the next value, '{' or '['
    const auto at = [&](char c) { return i < n && s[i] == c; };
    const auto blank = [&] {
        while (i < n && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r'))
            ++i;
    };
    const auto digits = [&] {
        const size_t from = i;
        while (i < n && s[i] >= '0' && s[i] <= '9')
            ++i;
        return i > from;
    };
    const auto text = [&] {
        if (!at('"'))
            return false;
        for (++i; i < n;) {
            const auto c = static_cast<unsigned char>(s[i++]);
            if (c == '"')
                return true;
            if (c < 0x20)
                return false;
            if (c != '\\')
                continue;
            if (i >= n)
                return false;
            const char e = s[i++];
            if (e == 'u') {
                for (int k = 0; k < 4; ++k, ++i)
                    if (i >= n || !std::isxdigit(static_cast<unsigned char>(s[i])))
                        return false;
            } else if (std::string_view("\"\\/bfnrt").find(e) == std::string_view::npos) {
                return false;
            }
        }
        return false;
    };
    const auto number = [&] {
        if (at('-'))
            ++i;
        if (at('0'))
            ++i;
        else if (!digits())
            return false;
        if (at('.')) {
            ++i;
            if (!digits())
                return false;
        }
        if (at('e') || at('E')) {
            ++i;
            if (at('+') || at('-'))
                ++i;
            if (!digits())
                return false;
        }
        return true;
    };
    // a member's name and its colon
    const auto name = [&] {
        blank();
        if (!text())
            return false;
        blank();
        if (!at(':'))
            return false;
        ++i;
        return true;
    };
    for (;;) {
        // a value
        blank();
        if (at('{') || at('[')) {
            const char c = s[i++];
            blank();
            if (!at(c == '{' ? '}' : ']')) {
                open.push_back(c);
                if (c == '{' && !name())
                    return false;
                continue;
            }
            ++i; // empty
        } else if (at('"')) {
            if (!text())
                return false;
        } else if (at('-') || (i < n && s[i] >= '0' && s[i] <= '9')) {
            if (!number())
                return false;
        } else if (s.substr(i, 4) == "true" || s.substr(i, 4) == "null") {
            i += 4;
        } else if (s.substr(i, 5) == "false") {
            i += 5;
        } else {
            return false;
        }
        // what follows it: the containers it closes, then a comma or the end
        for (;;) {
            blank();
            if (open.empty())
                return i == n;
            if (at(open.back() == '{' ? '}' : ']')) {
                ++i;
                open.pop_back();
                continue;
            }
            if (!at(','))
                return false;
            ++i;
            if (open.back() == '{' && !name())
                return false;
            break;
        }
    }
}

class Reader
{
public:
    Reader(qsizetype sizeHint, const std::atomic<bool> *stop) : w(sizeHint), m_stop(stop) {}

    // the rows of an object's "data" list
    std::optional<Rows> read(const dom::element &doc)
    {
        dom::object top;
        if (doc.get(top))
            return std::nullopt;
        dom::array data;
        bool seen = false;
        for (const dom::key_value_pair m : top) {
            if (m.key != std::string_view("data")) {
                if (!plain(m.value))
                    return std::nullopt;
                continue;
            }
            // "data" twice
            if (seen || m.value.get(data))
                return std::nullopt;
            seen = true;
        }
        if (!seen)
            return std::nullopt;
        return readList(data);
    }

    qsizetype written() const { return w.size(); }

    // the rows of a list of objects
    std::optional<Rows> readList(const dom::array &list)
    {
        constexpr qsizetype kStopChecked = 1024; // rows between looks at `stop`
        m_rows.reserve(qsizetype(list.size()));
        for (const dom::element e : list) {
            dom::object row;
            if (e.get(row) || !readRow(row))
                return std::nullopt;
            if (m_rows.size() % kStopChecked == 0 && m_stop && m_stop->load(std::memory_order_relaxed))
                return std::nullopt;
        }
        w.finish();
        return std::move(m_rows);
    }

private:
    RowWriter w;
    Rows m_rows;
    const std::atomic<bool> *m_stop;

    bool readRow(const dom::object &row)
    {
        w.beginRow();
        int at = 0;
        for (const dom::key_value_pair m : row) {
            const int key = w.keyOf(QByteArrayView(m.key.data(), qsizetype(m.key.size())), at++);
            // a key twice in a row
            if (w.hasKey(key) || !readValue(key, m.value))
                return false;
        }
        m_rows.append(w.endRow());
        return true;
    }

    bool readValue(int key, const dom::element &v)
    {
        switch (v.type()) {
        case dom::element_type::STRING: {
            const std::string_view s = v.get_string().value_unsafe();
            w.addText(key, QByteArrayView(s.data(), qsizetype(s.size())));
            return true;
        }
        case dom::element_type::INT64: {
            w.addInteger(key, v.get_int64().value_unsafe());
            return true;
        }
        case dom::element_type::UINT64: {
            // past 63 bits: a double, as QJsonDocument reads it
            w.addDouble(key, double(v.get_uint64().value_unsafe()));
            return true;
        }
        case dom::element_type::DOUBLE: {
            const double d = v.get_double().value_unsafe();
            if (d == 0)
                return false; // zero with a fraction or an exponent
            // QJsonDocument makes any whole number that 64 bits hold one, however it is written
            if (std::trunc(d) == d && d >= -0x1p63 && d < 0x1p63)
                w.addInteger(key, qint64(d));
            else
                w.addDouble(key, d);
            return true;
        }
        case dom::element_type::BOOL:
            w.addBool(key, v.get_bool().value_unsafe());
            return true;
        case dom::element_type::NULL_VALUE:
            w.addNull(key);
            return true;
        case dom::element_type::ARRAY:
        case dom::element_type::OBJECT: {
            if (!plain(v))
                return false;
            // kept as JSON text, which QJsonDocument reads as it read the
            // reply's, a U+FEFF that begins a text escaped for it
            std::string json = simdjson::to_string(v);
            for (size_t at = json.find(kMark); at != std::string::npos; at = json.find(kMark, at))
                json.replace(at, kMark.size(), kMarkEscaped);
            w.addJson(key, QByteArrayView(json.data(), qsizetype(json.size())));
            return true;
        }
        }
        return false;
    }
};

// Parses `size` bytes of text (with kPadding readable past them) and reads
// them: by the thread's parser when they fit it, refusing nesting deeper than
// `depth` (a new parser's limit is simdjson's own); out of memory, nothing.
template <class Read>
std::optional<Rows> parsed(const char *text, size_t size, size_t depth, simdjson::error_code &error,
                           Read &&read)
{
    thread_local dom::parser kept;
    dom::parser own;
    const bool fits = size <= kParserCapacity;
    dom::parser &p = fits ? kept : own;
    const size_t capacity = fits ? kParserCapacity : size;
    error = simdjson::SUCCESS;
    if (p.capacity() < capacity || p.max_depth() != depth)
        error = p.allocate(capacity, depth);
    dom::element doc;
    if (!error)
        error = p.parse(text, size, false).get(doc);
    if (error)
        return std::nullopt;
    return read(doc);
}

} // namespace

namespace rowdata {

static_assert(kPadding >= simdjson::SIMDJSON_PADDING);

std::optional<Rows> readDataList(const QByteArray &json)
{
    // in place when the text has the parser's room past its end
    simdjson::padded_string copy;
    const char *text = json.constData();
    if (const_cast<QByteArray &>(json).data_ptr().freeSpaceAtEnd() < kPadding) {
        copy = simdjson::padded_string(json.constData(), size_t(json.size()));
        text = copy.data();
    }
    simdjson::error_code error;
    return parsed(text, size_t(json.size()), kDepth, error,
                  [&](const dom::element &doc) { return Reader(json.size(), nullptr).read(doc); });
}

std::optional<Rows> readBatch(const char *text, qsizetype size, qsizetype blockHint,
                              const std::atomic<bool> &stop, qsizetype &written)
{
    // one level less than the whole reply's: the object around the list
    simdjson::error_code error;
    return parsed(text, size_t(size), kDepth - 1, error, [&](const dom::element &doc) -> std::optional<Rows> {
        dom::array list;
        if (doc.get(list))
            return std::nullopt;
        Reader reader(blockHint, &stop);
        std::optional<Rows> rows = reader.readList(list);
        written = reader.written();
        return rows;
    });
}

TextCheck checkText(QByteArrayView text)
{
    TextCheck out;
    out.utf8 = simdjson::validate_utf8(text.data(), size_t(text.size()));
    // what simdjson reads is JSON; what it refuses may be JSON all the same
    out.json = out.utf8 && isJson(std::string_view(text.data(), size_t(text.size())));
    return out;
}

QByteArray marksEscaped(const QByteArray &json)
{
    if (!json.contains(QByteArrayView(kMark.data(), qsizetype(kMark.size()))))
        return json;
    // only within texts: a byte order mark before the document stays one
    QByteArray out;
    out.reserve(json.size() + json.size() / 8);
    bool inText = false, escaped = false;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (inText && !escaped && QByteArrayView(json).sliced(i).startsWith(kMark)) {
            out.append(kMarkEscaped.data(), qsizetype(kMarkEscaped.size()));
            i += qsizetype(kMark.size()) - 1;
            continue;
        }
        out.append(c);
        if (escaped)
            escaped = false;
        else if (inText && c == '\\')
            escaped = true;
        else if (c == '"')
            inText = !inText;
    }
    return out;
}

} // namespace rowdata
