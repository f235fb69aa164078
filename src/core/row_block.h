#pragma once
// How rows are packed in their block, for the row type and the readers that
// make rows. One row's record, in the block's bytes:
//
//   values | cells | count
//
// count (4 bytes) is the number of values the row has; each cell (8 bytes)
// holds a value's key (the index of its name in the block's keys) with its
// type, and where the value ends among the row's values, which lie one after
// the other in the order they came: a text as UTF-8, a whole number in as
// few bytes as it needs, any other number as a double, a text that UTF-8
// cannot hold (one with a lone surrogate) as UTF-16, and a list or an object
// as its JSON text. A row is its block and the offset of its count.
#include "core/row.h"

#include <QByteArrayView>
#include <QHash>
#include <QJsonArray>
#include <QJsonValue>
#include <atomic>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

class QThreadPool;

namespace rowdata {

enum Type : quint32 { Null, False, True, Integer, Double, Text, Json, Utf16 };
constexpr int kTypeBits = 3;
constexpr quint32 kMaxKeys = (1u << (32 - kTypeBits)) - 1;

struct Cell
{
    quint32 keyType; // key << kTypeBits | type
    quint32 end;     // where the value ends, from the start of the row's values

    int key() const { return int(keyType >> kTypeBits); }
    Type type() const { return Type(keyType & ((1u << kTypeBits) - 1)); }
};
static_assert(sizeof(Cell) == 8);

inline quint32 load32(const char *p)
{
    quint32 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
inline quint64 load64(const char *p)
{
    quint64 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// A row's record, read in place.
struct Record
{
    const char *cells = nullptr;
    const char *values = nullptr;
    int count = 0;

    Record(const Block &block, qsizetype at)
    {
        const char *base = block.bytes.constData();
        count = int(load32(base + at));
        cells = base + at - qsizetype(count) * qsizetype(sizeof(Cell));
        values = cells - (count ? cell(count - 1).end : 0);
    }
    Cell cell(int i) const
    {
        Cell c;
        std::memcpy(&c, cells + qsizetype(i) * qsizetype(sizeof(Cell)), sizeof c);
        return c;
    }
    quint32 start(int i) const { return i ? cell(i - 1).end : 0; }
    QByteArrayView bytes(int i) const { return {values + start(i), qsizetype(cell(i).end - start(i))}; }
};

// the value of a cell as the reply's JSON gives it
QJsonValue valueOf(const Record &r, int i);

} // namespace rowdata

// Makes the rows of one block: keys as they come, then each row's values
// between beginRow() and endRow(). The rows it hands out share the block;
// they are complete, and the block is not changed after finish().
class RowWriter
{
public:
    explicit RowWriter(qsizetype sizeHint = 0);

    // the index of a key, added when it is new; `guess` is where it is likely
    int keyOf(QByteArrayView utf8, int guess = -1)
    {
        if (size_t(guess) < m_keyBytes.size()) {
            const QByteArrayView k = m_keyBytes[size_t(guess)];
            if (k.size() == utf8.size() && same(k.data(), utf8.data(), k.size()))
                return guess;
        }
        return findKey(utf8);
    }
    int keyOf(const QString &key);
    // `guess` when the key a reply's text gives at `raw` (past its opening
    // quote, its closing one in the text) is that key written with no
    // escape, else -1
    int plainKeyAt(const char *raw, int guess) const
    {
        if (size_t(guess) >= m_keyBytes.size() || !m_plainKeys[size_t(guess)])
            return -1;
        const QByteArrayView k = m_keyBytes[size_t(guess)];
        return same(k.data(), raw, k.size()) && raw[k.size()] == '"' ? guess : -1;
    }
    int keyCount() const { return int(m_keysUtf8.size()); }
    // the bytes of the block written so far
    qsizetype size() const { return m_size; }

    void beginRow();
    // false when the row has the key already
    bool hasKey(int key) const { return m_seen[size_t(key)] == m_rowNumber; }
    void addNull(int key) { endValue(key, rowdata::Null); }
    void addBool(int key, bool b) { endValue(key, b ? rowdata::True : rowdata::False); }
    void addInteger(int key, qint64 v);
    void addDouble(int key, double v);
    [[gnu::always_inline]] void addText(int key, QByteArrayView utf8) { addBytes(key, utf8, rowdata::Text); }
    void addText(int key, QStringView text); // UTF-8 when it can hold the text
    void addJson(int key, QByteArrayView json) { addBytes(key, json, rowdata::Json); }
    void add(int key, const QJsonValue &v); // a value of a QJsonObject
    void addObject(const QJsonObject &o);   // every member of one
    Row endRow();

    // lets go of the spare room
    void finish();

private:
    // as memcmp, in two loads (overlapping) for a key of 4 to 16 bytes
    static bool same(const char *a, const char *b, qsizetype n)
    {
        using rowdata::load32, rowdata::load64;
        if (n >= 8) {
            if (n > 16)
                return std::memcmp(a, b, size_t(n)) == 0;
            return load64(a) == load64(b) && load64(a + n - 8) == load64(b + n - 8);
        }
        if (n >= 4)
            return load32(a) == load32(b) && load32(a + n - 4) == load32(b + n - 4);
        for (qsizetype i = 0; i < n; ++i)
            if (a[i] != b[i])
                return false;
        return true;
    }
    int findKey(QByteArrayView utf8);
    int addKey(const QString &key, const QByteArray &utf8);
    // where n more bytes go, the block grown to hold them
    char *room(qsizetype n)
    {
        if (m_size + n > m_room)
            grow(n);
        return m_data + m_size;
    }
    void grow(qsizetype n);
    [[gnu::always_inline]] void addBytes(int key, QByteArrayView b, rowdata::Type type)
    {
        copy(room(b.size()), b.data(), b.size());
        m_size += b.size();
        endValue(key, type);
    }
    // as memcpy; a short value (most are) in two loads that overlap, or fewer
    [[gnu::always_inline]] static void copy(char *to, const char *from, qsizetype n)
    {
        using rowdata::load32, rowdata::load64;
        if (n > 16) {
            std::memcpy(to, from, size_t(n));
        } else if (n >= 8) {
            const quint64 head = load64(from), tail = load64(from + n - 8);
            std::memcpy(to, &head, 8);
            std::memcpy(to + n - 8, &tail, 8);
        } else if (n >= 4) {
            const quint32 head = load32(from), tail = load32(from + n - 4);
            std::memcpy(to, &head, 4);
            std::memcpy(to + n - 4, &tail, 4);
        } else if (n > 0) {
            to[0] = from[0];
            to[n / 2] = from[n / 2];
            to[n - 1] = from[n - 1];
        }
    }
    [[gnu::always_inline]] void endValue(int key, rowdata::Type type);
    [[noreturn, gnu::cold]] static void rowTooLarge();

    // Where a key is among the keys: a scan of a few, a hash of many.
    template <typename K> struct Index
    {
        QHash<K, int> hash;
        qsizetype hashed = 0;

        int find(const QList<K> &keys, const K &key)
        {
            constexpr qsizetype kScanned = 16;
            if (keys.size() <= kScanned)
                return int(keys.indexOf(key));
            for (; hashed < keys.size(); ++hashed)
                hash.insert(keys.at(hashed), int(hashed));
            return hash.value(key, -1);
        }
    };

    QExplicitlySharedDataPointer<rowdata::Block> m_block;
    // the block's bytes are written up to m_size, and sized m_room until finish()
    char *m_data = nullptr;
    qsizetype m_size = 0;
    qsizetype m_room = 0;
    QList<QByteArray> m_keysUtf8;
    std::vector<QByteArrayView> m_keyBytes; // the same, at hand for the guess
    std::vector<bool> m_plainKeys;          // which hold no quote or backslash
    Index<QByteArray> m_index;              // the keys by their UTF-8, as replies give them
    Index<QString> m_textIndex;             // and by their text, as objects give them
    std::vector<qsizetype> m_seen;          // the row number each key was last given in
    std::vector<rowdata::Cell> m_cells;     // of the row being made
    qsizetype m_rowStart = 0;
    qsizetype m_rowNumber = 0;
};

inline void RowWriter::endValue(int key, rowdata::Type type)
{
    const qsizetype end = m_size - m_rowStart;
    if (end > qsizetype(std::numeric_limits<quint32>::max())) [[unlikely]]
        rowTooLarge();
    m_cells.push_back({quint32(key) << rowdata::kTypeBits | type, quint32(end)});
    m_seen[size_t(key)] = m_rowNumber;
}

namespace rowdata {
// The room a text needs past its end to be read in place (simdjson's padding).
constexpr qsizetype kPadding = 64;
// About how much of a list a batch holds (see RowStream).
constexpr qsizetype kBatchBytes = qsizetype(256) << 10;

// The rows of a JSON object's "data" list, read from its UTF-8 text in one
// parse, in place when the text has kPadding bytes of room past its end (else
// from a copy). Reads only what QJsonDocument reads the same beyond doubt
// (see row_reader.cpp); nothing for anything else, another shape or a fault.
std::optional<Rows> readDataList(const QByteArray &json);
// The rows of a batch of a list's elements: "[" elements "]" in text[0,
// size), kPadding bytes readable past it, written into a block first made
// for blockHint bytes (`written` gets what they took). Nothing where the
// reply is left to QJsonDocument, or once `stop` is set.
std::optional<Rows> readBatch(const char *text, qsizetype size, qsizetype blockHint,
                              const std::atomic<bool> &stop, qsizetype &written);

// What a text is that the quick reading left: UTF-8, and JSON (RFC 8259;
// QJsonDocument reads more).
struct TextCheck
{
    bool utf8 = false;
    bool json = false;
};
TextCheck checkText(QByteArrayView text);
// The JSON text with each U+FEFF in a text or key escaped, which QJsonDocument
// then keeps where it begins one (written as UTF-8 it drops it).
QByteArray marksEscaped(const QByteArray &json);

// The rows of a reply read in batches while its body arrives: the body's bytes
// are handed over as they come, and each batch of about batchBytes of whole
// elements of its "data" list is read as soon as it is cut, on the pool's
// threads, or on the calling thread when there is no pool. The rows are those
// one reading of the whole body gives (readDataList), or none where that
// would leave the reply to QJsonDocument. Every call on the thread that made it.
class RowStream
{
public:
    explicit RowStream(QThreadPool *pool, qsizetype batchBytes = kBatchBytes);
    // stops what is still to be read
    ~RowStream();
    RowStream(const RowStream &) = delete;
    RowStream &operator=(const RowStream &) = delete;

    // the body's next bytes
    void add(const char *data, qsizetype size);
    // The body came whole, `whole` holding every byte handed over: `then` gets
    // the rows, or nothing where the reply is left to QJsonDocument, once every
    // batch is read; on a thread of the pool when there is one, else before
    // this returns.
    void end(const QByteArray &whole, std::function<void(std::optional<Rows>)> then);
    // the call failed or was superseded: nothing more is read, and `then` is not called
    void stop();

private:
    struct Scan;
    std::unique_ptr<Scan> m_scan;
};

// The same rows, from objects that QJsonDocument read.
Rows fromObjects(const QJsonArray &objects);
} // namespace rowdata
