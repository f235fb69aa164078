// The rows of a reply read by simdjson's DOM parser straight into their
// block: no QJsonDocument and no object per row, which cost several times the
// reply's size. The parser validates the reply (UTF-8 included) and
// unescapes its texts, surrogate pairs into UTF-8. Where QJsonDocument reads
// the same text otherwise, or where simdjson's reading cannot tell what
// QJsonDocument would read, the reply is left to QJsonDocument whole, which
// also says what is wrong with a broken one; text that is no UTF-8, or no
// JSON though QJsonDocument would read it, is refused here. The cases left to QJsonDocument, each named below:
// - a key twice in a row, or "data" twice: QJsonDocument keeps the last;
// - a number that is zero written with a fraction or an exponent ("0.0",
//   "1e-400"): QJsonDocument refuses one that underflowed, and the parsed
//   value cannot say which it was;
// - a text or key that begins with U+FEFF: QJsonDocument drops it when it is
//   written as UTF-8 and keeps it when escaped ("\ufeff");
// - and what simdjson refuses that QJsonDocument may read: a lone surrogate
//   escape ("\ud800"), a whole number past 64 bits, a byte order mark, a
//   number such as "1." or ".5", a raw control character in a text, nesting
//   deeper than kDepth, as well as every real fault.
#include "core/row_block.h"

#include <QCoreApplication>
#include <QTimer>
#include <simdjson.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

namespace {

using namespace rowdata;
namespace dom = simdjson::dom;

// Beyond this nesting (the reply's object, its list and a row count) the
// reply is left to QJsonDocument, which reads up to 1024 levels.
constexpr size_t kDepth = 64;
// A parser's buffers (about three times the reply's size once written) are
// made for at least kMinCapacity and kept for the next reply while they are
// small; those that a larger reply needed are let go soon after it is read
// (see Parsers), so that no thread holds them while it waits for the next.
constexpr size_t kMinCapacity = size_t(64) << 10;
constexpr size_t kKeptCapacity = size_t(4) << 20;

// A text that begins with U+FEFF: QJsonDocument drops it where it is
// written as UTF-8 and keeps it where it is escaped, which the parsed text
// cannot tell apart.
bool isDeferredText(std::string_view s)
{
    return s.size() >= 3 && s[0] == '\xef' && s[1] == '\xbb' && s[2] == '\xbf';
}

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
            if (isDeferredText(m.key) || !plain(m.value))
                return false;
        return true;
    }
    case dom::element_type::STRING:
        return !isDeferredText(v.get_string().value_unsafe());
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
    explicit Reader(qsizetype sizeHint) : w(sizeHint) {}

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
        m_rows.reserve(qsizetype(data.size()));
        for (const dom::element e : data) {
            dom::object row;
            if (e.get(row) || !readRow(row))
                return std::nullopt;
        }
        w.finish();
        return std::move(m_rows);
    }

private:
    RowWriter w;
    Rows m_rows;

    bool readRow(const dom::object &row)
    {
        w.beginRow();
        int at = 0;
        for (const dom::key_value_pair m : row) {
            const int key = w.keyOf(QByteArrayView(m.key.data(), qsizetype(m.key.size())), at++);
            // a key twice in a row
            if (isDeferredText(m.key) || w.hasKey(key) || !readValue(key, m.value))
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
            if (isDeferredText(s))
                return false;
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
            // kept as JSON text, which QJsonDocument reads as it read the reply's
            const std::string json = simdjson::to_string(v);
            w.addJson(key, QByteArrayView(json.data(), qsizetype(json.size())));
            return true;
        }
        }
        return false;
    }
};

// Makes the parser's buffers for its capacity now (simdjson makes the
// document's at the parse) and asks for huge pages for the three large ones,
// sized as simdjson 3 sizes them.
simdjson::error_code makeParserPages(dom::parser &p)
{
    const size_t capacity = p.capacity();
    if (const simdjson::error_code error = p.doc.allocate(capacity))
        return error;
    const size_t rounded = (capacity + 63) / 64 * 64;
    if (p.implementation)
        adviseLargePages(p.implementation->structural_indexes.get(), (rounded + 9) * sizeof(uint32_t));
    adviseLargePages(p.doc.tape.get(), (capacity + 3 + 63) / 64 * 64 * sizeof(uint64_t));
    adviseLargePages(p.doc.string_buf.get(), 5 * capacity / 3);
    return simdjson::SUCCESS;
}

// The parsers not in use, reused. One whose buffers a large reply grew past
// kKeptCapacity lets them go once no large reply has come for kLargeKeptMs:
// replies that come one after the other (a search per keystroke) reuse them,
// and a client that holds its rows holds little more within a second.
class Parsers
{
public:
    std::unique_ptr<dom::parser> take()
    {
        std::lock_guard lock(m_mutex);
        if (m_idle.empty())
            return std::make_unique<dom::parser>();
        std::unique_ptr<dom::parser> p = std::move(m_idle.back());
        m_idle.pop_back();
        return p;
    }
    void give(std::unique_ptr<dom::parser> p)
    {
        const bool large = p->capacity() > kKeptCapacity;
        quint64 generation;
        {
            std::lock_guard lock(m_mutex);
            m_idle.push_back(std::move(p));
            generation = large ? ++m_generation : m_generation;
        }
        if (!large)
            return;
        // on the application's thread, whose event loop runs while it waits
        QCoreApplication *app = QCoreApplication::instance();
        if (!app) {
            letGo(generation);
            return;
        }
        QMetaObject::invokeMethod(
            app,
            [this, generation] {
                QTimer::singleShot(kLargeKeptMs, QCoreApplication::instance(),
                                   [this, generation] { letGo(generation); });
            },
            Qt::QueuedConnection);
    }

private:
    static constexpr int kLargeKeptMs = 400;

    // unless a later large reply came, whose own turn lets them go
    void letGo(quint64 generation)
    {
        std::lock_guard lock(m_mutex);
        if (generation != m_generation)
            return;
        for (std::unique_ptr<dom::parser> &p : m_idle)
            if (p->capacity() > kKeptCapacity)
                *p = dom::parser();
    }

    std::mutex m_mutex;
    std::vector<std::unique_ptr<dom::parser>> m_idle;
    quint64 m_generation = 0;
};

Parsers &parsers()
{
    static Parsers all;
    return all;
}

} // namespace

namespace rowdata {

static_assert(kPadding >= simdjson::SIMDJSON_PADDING);

DataList readDataList(const QByteArray &json)
{
    // in place when the text has the parser's room past its end
    simdjson::padded_string copy;
    simdjson::padded_string_view text;
    if (const_cast<QByteArray &>(json).data_ptr().freeSpaceAtEnd() >= kPadding) {
        text = simdjson::padded_string_view(json.constData(), size_t(json.size()),
                                            size_t(json.size() + kPadding));
    } else {
        copy = simdjson::padded_string(json.constData(), size_t(json.size()));
        text = copy;
    }
    std::unique_ptr<dom::parser> taken = parsers().take();
    dom::parser &p = *taken;
    DataList out;
    // buffers for the text, refusing nesting deeper than kDepth (a new
    // parser's limit is simdjson's own); out of memory, QJsonDocument tries
    const size_t size = size_t(json.size());
    simdjson::error_code error = simdjson::SUCCESS;
    if (p.capacity() < size || p.max_depth() != kDepth) {
        error = p.allocate(std::max(size, kMinCapacity), kDepth);
        if (!error)
            error = makeParserPages(p);
    }
    dom::element doc;
    if (!error)
        error = p.parse(text).get(doc);
    if (!error)
        out.rows = Reader(json.size()).read(doc);
    else { // what is no UTF-8 is refused here, whatever else is wrong with it
        out.utf8 = error != simdjson::UTF8_ERROR && simdjson::validate_utf8(json.constData(), size);
        // what simdjson reads is JSON; what it refuses may be JSON all the same
        out.json = out.utf8 && isJson(std::string_view(json.constData(), size));
    }
    parsers().give(std::move(taken));
    return out;
}

} // namespace rowdata
