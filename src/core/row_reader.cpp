// The rows of a reply read by simdjson straight into their block (a whole
// text by its DOM parser, a batch by its On-Demand parser): no QJsonDocument
// and no object per row, which cost several times the reply's size. The parser validates the reply (UTF-8 included) and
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
#include <cstring>
#include <string_view>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

using namespace rowdata;
namespace dom = simdjson::dom;
namespace od = simdjson::ondemand;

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

// a number written with a fraction or an exponent
bool addFraction(RowWriter &w, int key, double d)
{
    if (d == 0)
        return false; // zero with a fraction or an exponent
    // QJsonDocument makes any whole number that 64 bits hold one, however it is written
    if (std::trunc(d) == d && d >= -0x1p63 && d < 0x1p63)
        w.addInteger(key, qint64(d));
    else
        w.addDouble(key, d);
    return true;
}

// a list or an object in a row
bool addNested(RowWriter &w, int key, const dom::element &v)
{
    if (!plain(v))
        return false;
    // kept as JSON text, which QJsonDocument reads as it read the reply's, a
    // U+FEFF that begins a text escaped for it
    std::string json = simdjson::to_string(v);
    for (size_t at = json.find(kMark); at != std::string::npos; at = json.find(kMark, at))
        json.replace(at, kMark.size(), kMarkEscaped);
    w.addJson(key, QByteArrayView(json.data(), qsizetype(json.size())));
    return true;
}

// The rows a reading makes, in one block of their own.
class Made
{
public:
    qsizetype written() const { return w.size(); }

protected:
    Made(qsizetype sizeHint, const std::atomic<bool> *stop) : w(sizeHint), m_stop(stop) {}

    // after a row: false once `stop` is set, looked at every 1,024 rows
    bool goOn() const
    {
        constexpr qsizetype kStopChecked = 1024;
        return m_rows.size() % kStopChecked != 0 || !m_stop || !m_stop->load(std::memory_order_relaxed);
    }
    Rows done()
    {
        w.finish();
        return std::move(m_rows);
    }

    RowWriter w;
    Rows m_rows;

private:
    const std::atomic<bool> *m_stop;
};

class Reader : public Made
{
public:
    Reader(qsizetype sizeHint, const std::atomic<bool> *stop) : Made(sizeHint, stop) {}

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

    // the rows of a list of objects
    std::optional<Rows> readList(const dom::array &list)
    {
        m_rows.reserve(qsizetype(list.size()));
        for (const dom::element e : list) {
            dom::object row;
            if (e.get(row) || !readRow(row) || !goOn())
                return std::nullopt;
        }
        return done();
    }

private:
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
        case dom::element_type::DOUBLE:
            return addFraction(w, key, v.get_double().value_unsafe());
        case dom::element_type::BOOL:
            w.addBool(key, v.get_bool().value_unsafe());
            return true;
        case dom::element_type::NULL_VALUE:
            w.addNull(key);
            return true;
        case dom::element_type::ARRAY:
        case dom::element_type::OBJECT:
            return addNested(w, key, v);
        }
        return false;
    }
};

// whether text[0, n) holds a backslash; 15 bytes past it readable
inline bool hasBackslash(const char *text, qsizetype n)
{
#if defined(__SSE2__)
    const __m128i backslash = _mm_set1_epi8('\\');
    for (; n > 0; text += 16, n -= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(text));
        unsigned found = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, backslash)));
        if (n < 16)
            found &= (1u << n) - 1;
        if (found)
            return true;
    }
    return false;
#else
    return std::memchr(text, '\\', size_t(n)) != nullptr;
#endif
}

// A batch read by simdjson's On-Demand parser: its index of the text's
// structure made in one pass (UTF-8 and raw control characters checked
// there), then every row's members walked in order and written straight
// into the block, a text without escapes copied once from the batch's own
// bytes. Every token is read as the DOM parser reads it (the same checks of
// atoms, numbers and escapes, a comma or colon missing refused); a list or an
// object in a row is parsed by the DOM parser from its own text, one level
// of nesting for each around it fewer.
class BatchReader : public Made
{
public:
    BatchReader(qsizetype sizeHint, const std::atomic<bool> &stop) : Made(sizeHint, &stop) {}

    std::optional<Rows> read(od::document &doc)
    {
        od::array list;
        if (doc.get_array().get(list))
            return std::nullopt;
        for (auto element : list) {
            od::object row;
            if (element.get_object().get(row) || !readRow(row) || !goOn())
                return std::nullopt;
        }
        // The list ends at the text's end: the scan ended the batch where
        // the nesting, counted as the walk counts it, closed the list.
        return done();
    }

private:

    bool readRow(od::object &row)
    {
        w.beginRow();
        int at = 0;
        for (auto member : row) {
            od::field f;
            if (std::move(member).get(f))
                return false;
            int key = w.plainKeyAt(reinterpret_cast<const char *>(f.key().raw()), at++);
            if (key < 0) {
                std::string_view k;
                if (f.unescaped_key().get(k))
                    return false;
                key = w.keyOf(QByteArrayView(k.data(), qsizetype(k.size())), at - 1);
            }
            // a key twice in a row
            if (w.hasKey(key) || !readValue(key, f.value()))
                return false;
        }
        m_rows.append(w.endRow());
        return true;
    }

    bool readValue(int key, od::value &v)
    {
        // the value's token: a text's with its quotes and the blanks after it
        const std::string_view token = v.raw_json_token();
        switch (token[0]) {
        case '"': {
            size_t n = token.size();
            while (n > 0 && token[n - 1] != '"')
                --n;
            const char *from = token.data() + 1;
            const qsizetype size = qsizetype(n) - 2;
            if (size >= 0 && !hasBackslash(from, size)) {
                w.addText(key, QByteArrayView(from, size));
                return true;
            }
            std::string_view s;
            if (v.get_string().get(s))
                return false;
            w.addText(key, QByteArrayView(s.data(), qsizetype(s.size())));
            return true;
        }
        case '-':
        case '0':
        case '1':
        case '2':
        case '3':
        case '4':
        case '5':
        case '6':
        case '7':
        case '8':
        case '9': {
            od::number number;
            if (v.get_number().get(number))
                return false;
            switch (number.get_number_type()) {
            case od::number_type::signed_integer:
                w.addInteger(key, number.get_int64());
                return true;
            case od::number_type::unsigned_integer:
                // past 63 bits: a double, as QJsonDocument reads it
                w.addDouble(key, double(number.get_uint64()));
                return true;
            case od::number_type::floating_point_number: {
                double d = number.get_double();
                // a number of more than 19 digits reads as 0 here (its
                // slow parse writes a copy of the number); its own parse
                // gives it
                if (d == 0 && v.get_double().get(d))
                    return false;
                return addFraction(w, key, d);
            }
            }
            return false;
        }
        case 't':
        case 'f': {
            bool b;
            if (v.get_bool().get(b))
                return false;
            w.addBool(key, b);
            return true;
        }
        case 'n': {
            bool null;
            if (v.is_null().get(null) || !null)
                return false;
            w.addNull(key);
            return true;
        }
        case '[':
            return readNested(key, v.get_array());
        case '{':
            return readNested(key, v.get_object());
        }
        return false;
    }

    // A list or an object in a row, from its text: the batch's list and the
    // row are around it.
    template <class Nested> bool readNested(int key, simdjson::simdjson_result<Nested> &&nested)
    {
        Nested value;
        std::string_view json;
        if (std::move(nested).get(value) || value.raw_json().get(json))
            return false;
        constexpr size_t kAround = 2;
        thread_local dom::parser kept;
        dom::parser own;
        const bool fits = json.size() <= kParserCapacity;
        dom::parser &p = fits ? kept : own;
        const size_t depth = kDepth - 1 - kAround;
        if (p.capacity() < json.size() || p.max_depth() != depth) {
            const size_t capacity = fits ? std::clamp<size_t>(json.size() * 2, 4096, kParserCapacity) : json.size();
            if (p.allocate(capacity, depth))
                return false;
        }
        dom::element v;
        // the batch's bytes past it, and its padding, are readable
        if (p.parse(json.data(), json.size(), false).get(v))
            return false;
        return addNested(w, key, v);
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
    constexpr size_t kBatchDepth = kDepth - 1;
    thread_local od::parser kept;
    od::parser own;
    const bool fits = size_t(size) <= kParserCapacity;
    od::parser &p = fits ? kept : own;
    const size_t capacity = fits ? kParserCapacity : size_t(size);
    if ((p.capacity() < capacity || p.max_depth() != kBatchDepth) && p.allocate(capacity, kBatchDepth))
        return std::nullopt;
    od::document doc;
    if (p.iterate(text, size_t(size), size_t(size) + size_t(kPadding)).get(doc))
        return std::nullopt;
    BatchReader reader(blockHint, stop);
    std::optional<Rows> rows = reader.read(doc);
    written = reader.written();
    return rows;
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
