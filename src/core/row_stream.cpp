// A reply's rows read in batches while its body arrives, so that at its last
// byte only the last batch is left to read, and no parser's buffers grow
// with the body.
//
// A scan over the bytes as they come follows the reply's object to its
// "data" list and cuts the list after whole elements into batches of about
// the batch size. It follows only texts, their escapes and the nesting; the
// grammar is checked by the readings: each batch, given brackets (the first
// begins with the list's own "[", every other with the comma before its
// first element, which becomes its "["), is read as a list of its own, and
// the object around the list (the list emptied) once the body is whole.
// Lists that each read, joined by the commas between them, make a list that
// reads, whatever the cuts; so the rows are those of one reading of the whole
// body, and where a batch or the object gives up, the reply is left to
// QJsonDocument whole as that reading would leave it. A body that is no
// object with a "data" list is left to QJsonDocument too, and one with an
// element of megabytes is read whole once it came.
#include "core/row_block.h"

#include <QRunnable>
#include <QThreadPool>
#include <bit>
#include <cstdlib>
#include <map>
#include <mutex>
#include <new>
#include <string_view>
#include <utility>
#if defined(__linux__)
#include <sys/mman.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace rowdata {

namespace {

// Bytes taken into a batch between two scans: a batch is cut within this of
// its size, and what lies past the cut is moved to the next batch.
constexpr qsizetype kTaken = qsizetype(64) << 10;
// A batch past this (an element past it) is not held.
constexpr qsizetype kLargestBatch = 8 * kBatchBytes;

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// whether a JSON text's bytes (between its quotes) are "data", its letters
// written as they are or escaped
bool isData(const char *p, int n)
{
    constexpr std::string_view kData = "data";
    size_t letters = 0;
    for (int i = 0; i < n; ++letters) {
        char c = p[i++];
        if (c == '\\') {
            if (n - i < 5 || p[i] != 'u' || p[i + 1] != '0' || p[i + 2] != '0')
                return false;
            const auto hex = [](char h) {
                return h >= '0' && h <= '9'                     ? h - '0'
                       : (h | 0x20) >= 'a' && (h | 0x20) <= 'f' ? (h | 0x20) - 'a' + 10
                                                                : -1;
            };
            const int high = hex(p[i + 3]), low = hex(p[i + 4]);
            if (high < 0 || low < 0)
                return false;
            c = char(high * 16 + low);
            i += 5;
        }
        if (letters >= kData.size() || c != kData[letters])
            return false;
    }
    return letters == kData.size();
}

// Memory of its own for a batch's bytes, given back to the system when it
// goes: the heap would keep what a burst of batches took. (The sanitizer
// watches the heap's.)
#if defined(__SANITIZE_ADDRESS__)
#define PEMBELIAN_HEAP_BUFFERS
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PEMBELIAN_HEAP_BUFFERS
#endif
#endif
#if defined(__linux__) && !defined(PEMBELIAN_HEAP_BUFFERS)
char *reallocated(char *data, qsizetype capacity, qsizetype wanted)
{
    void *p = data
                  ? mremap(data, size_t(capacity), size_t(wanted), MREMAP_MAYMOVE)
                  : mmap(nullptr, size_t(wanted), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return p == MAP_FAILED ? nullptr : static_cast<char *>(p);
}
void released(char *data, qsizetype capacity)
{
    if (data)
        munmap(data, size_t(capacity));
}
#else
char *reallocated(char *data, qsizetype, qsizetype wanted)
{
    return static_cast<char *>(std::realloc(data, size_t(wanted)));
}
void released(char *data, qsizetype)
{
    std::free(data);
}
#endif

// A batch's bytes, with room past them for a closing bracket and the parser's padding.
class Buffer
{
public:
    Buffer() = default;
    Buffer(Buffer &&o) noexcept
        : m_data(std::exchange(o.m_data, nullptr)), m_size(std::exchange(o.m_size, 0)),
          m_capacity(std::exchange(o.m_capacity, 0))
    {
    }
    Buffer &operator=(Buffer &&o) noexcept
    {
        std::swap(m_data, o.m_data);
        std::swap(m_size, o.m_size);
        std::swap(m_capacity, o.m_capacity);
        return *this;
    }
    ~Buffer() { released(m_data, m_capacity); }

    char *data() const { return m_data; }
    qsizetype size() const { return m_size; }
    qsizetype capacity() const { return m_capacity; }
    void append(const char *p, qsizetype n)
    {
        reserve(m_size + n);
        std::memcpy(m_data + m_size, p, size_t(n));
        m_size += n;
    }
    void truncate(qsizetype n) { m_size = n; }
    // room for n bytes, a closing bracket and the padding
    void reserve(qsizetype n)
    {
        const qsizetype needed = n + 1 + kPadding;
        if (needed <= m_capacity)
            return;
        constexpr qsizetype kPage = 4096;
        const qsizetype capacity =
            (std::max(needed, m_capacity + m_capacity / 2) + kPage - 1) / kPage * kPage;
        char *grown = reallocated(m_data, m_capacity, capacity);
        if (!grown)
            throw std::bad_alloc();
        m_data = grown;
        m_capacity = capacity;
    }

private:
    char *m_data = nullptr;
    qsizetype m_size = 0;
    qsizetype m_capacity = 0;
};

// Batches' texts that were read, kept for the next: a few, so that no batch
// faults fresh pages in and little is held between replies.
class Spare
{
public:
    // an empty text with room for `size` bytes
    Buffer take(qsizetype size)
    {
        Buffer t;
        {
            std::lock_guard lock(m_mutex);
            if (!m_kept.empty()) {
                t = std::move(m_kept.back());
                m_kept.pop_back();
            }
        }
        t.truncate(0);
        t.reserve(size);
        return t;
    }
    void give(Buffer t)
    {
        constexpr qsizetype kKeptCapacity = kBatchBytes + 2 * kTaken;
        if (t.capacity() > kKeptCapacity)
            return;
        std::lock_guard lock(m_mutex);
        if (m_kept.size() < kKept)
            m_kept.push_back(std::move(t));
    }

private:
    static constexpr size_t kKept = 3;
    std::mutex m_mutex;
    std::vector<Buffer> m_kept;
};

Spare &spare()
{
    static Spare all;
    return all;
}

struct Batch
{
    Buffer text;
    int index = 0;
    bool last = false; // it ends with the list's "]"
};

// What the batches of one reply share with the stream, whose thread may go
// on while they are read.
struct Shared
{
    QThreadPool *pool = nullptr;
    std::atomic<bool> stopped{false}; // the call failed or was superseded
    std::atomic<bool> left{false};    // the reply is left to QJsonDocument
    bool readWhole = false;           // or to one reading of the whole body
    std::mutex mutex;
    // what the batches read so far took, to make the next one's block as
    // large as its rows will be (little to give back, nothing to copy)
    std::atomic<qint64> textRead{0};
    std::atomic<qint64> blockWritten{0};
    int pending = 0;  // batches cut and not yet read
    int appended = 0; // batches whose rows are in `rows`, in order
    std::map<int, Rows> early;
    Rows rows;
    bool ended = false;
    // once ended: the body and where its list's brackets are, when it came whole
    QByteArray whole;
    qsizetype open = -1;
    qsizetype close = -1;
    std::function<void(std::optional<Rows>)> then;
};

void append(Rows &to, Rows &&rows)
{
    if (to.isEmpty())
        to = std::move(rows);
    else
        to.append(std::move(rows));
}

// the rows of a batch, in the list's order
void place(Shared &s, int index, Rows &&rows)
{
    if (index != s.appended) {
        s.early.emplace(index, std::move(rows));
        return;
    }
    append(s.rows, std::move(rows));
    ++s.appended;
    for (auto it = s.early.begin(); it != s.early.end() && it->first == s.appended; it = s.early.erase(it)) {
        append(s.rows, std::move(it->second));
        ++s.appended;
    }
}

// The batch read as a list of its own; nothing where it does not read so.
std::optional<Rows> readCut(Batch &b, Shared &s)
{
    char *t = b.text.data();
    qsizetype n = b.text.size();
    qsizetype i = 0;
    while (i < n && isBlank(t[i]))
        ++i;
    if (b.index > 0) {
        // the list ended right after the batch before
        if (b.last && i == n - 1 && t[i] == ']')
            return Rows();
        if (i == n || t[i] != ',')
            return std::nullopt;
        t[i] = '[';
        qsizetype next = i + 1;
        while (next < n && isBlank(t[next]))
            ++next;
        if (next < n && t[next] == ']') // a comma before the list's end
            return std::nullopt;
    }
    if (!b.last)
        t[n++] = ']';
    const qint64 text = s.textRead, block = s.blockWritten;
    const qsizetype hint =
        text > 0 ? qsizetype(double(n - i) * double(block) / double(text) * 1.02) + 4096 : n - i;
    qsizetype written = 0;
    std::optional<Rows> rows = readBatch(t + i, n - i, hint, s.stopped, written);
    s.textRead += n - i;
    s.blockWritten += written;
    return rows;
}

void finish(const std::shared_ptr<Shared> &s);

// a batch read, and the rows put in their place; the last one read finishes
void read(const std::shared_ptr<Shared> &s, Batch b)
{
    std::optional<Rows> rows;
    try {
        if (!s->stopped && !s->left)
            rows = readCut(b, *s);
    } catch (const std::exception &) {
        // out of memory, or past what a block holds: QJsonDocument says it
    }
    spare().give(std::move(b.text));
    bool last;
    {
        std::lock_guard lock(s->mutex);
        if (!rows)
            s->left = true;
        else if (!s->left)
            place(*s, b.index, std::move(*rows));
        last = --s->pending == 0 && s->ended;
    }
    if (last)
        finish(s);
}

class ReadJob : public QRunnable
{
public:
    ReadJob(std::shared_ptr<Shared> s, Batch b) : m_shared(std::move(s)), m_batch(std::move(b)) {}
    void run() override { read(m_shared, std::move(m_batch)); }

private:
    std::shared_ptr<Shared> m_shared;
    Batch m_batch;
};

class FinishJob : public QRunnable
{
public:
    explicit FinishJob(std::shared_ptr<Shared> s) : m_shared(std::move(s)) {}
    void run() override { finish(m_shared); }

private:
    std::shared_ptr<Shared> m_shared;
};

// Every batch is read: the object around the list, and the rows handed on.
void finish(const std::shared_ptr<Shared> &s)
{
    std::function<void(std::optional<Rows>)> then = std::move(s->then);
    std::optional<Rows> out;
    try {
        if (s->stopped) {
        } else if (s->readWhole) {
            out = readDataList(s->whole);
        } else if (!s->left && s->close > s->open && s->open >= 0) {
            // the object with its list emptied, read as the whole body's reading reads it
            const QByteArray around = s->whole.left(s->open + 1) + s->whole.mid(s->close);
            if (const std::optional<Rows> none = readDataList(around); none && none->isEmpty())
                out = std::move(s->rows);
        }
    } catch (const std::exception &) {
    }
    s->whole = QByteArray();
    s->rows = Rows();
    s->early.clear();
    if (!s->stopped)
        then(std::move(out));
}

// ---- the scan of a list's bytes, a block of 64 at a time

// Where the scan of a list is: the nesting (the list is 2, a row 3), whether
// the next block begins in a text and with an escaped byte (each bit set or
// clear), the cuts found and not yet made.
struct ListScan
{
    qsizetype batchBytes = kBatchBytes;
    int depth = 2;
    quint64 inText = 0;
    quint64 carry = 0;
    std::vector<qsizetype> cuts;
};

// a closing bracket at text[i]: where the list ended, or -1
inline qsizetype closeAt(ListScan &s, qsizetype i)
{
    if (--s.depth == 1)
        return i;
    // an element ended: a cut when its batch is full
    const qsizetype since = s.cuts.empty() ? 0 : s.cuts.back();
    if (s.depth == 2 && i + 1 - since >= s.batchBytes)
        s.cuts.push_back(i + 1);
    return -1;
}

struct Bits
{
    quint64 quote = 0, backslash = 0, open = 0, close = 0;
};

// The bytes that a backslash escapes: the second of each pair in a run of
// them, and what follows a run of odd length. `carry`: the block's first byte
// is escaped, and on return the next block's is.
inline quint64 escapedBits(quint64 backslash, quint64 &carry)
{
    constexpr quint64 kEven = 0x5555555555555555ULL;
    backslash &= ~carry;
    const quint64 followsEscape = backslash << 1 | carry;
    const quint64 oddStarts = backslash & ~kEven & ~followsEscape;
    quint64 evenStarts;
    carry = __builtin_add_overflow(oddStarts, backslash, &evenStarts) ? 1 : 0;
    return (kEven ^ (evenStarts << 1)) & followsEscape;
}

// Scans the whole blocks of text[i, n); stops after the block in which the
// list ends. Where it stopped, and where the list ended (or -1) in `closed`.
// The kernel's bitsOf finds a block's quotes, backslashes and brackets, its
// prefixXor makes each bit the exclusive or of it and every bit below it.
template <class Kernel>
[[gnu::always_inline]] inline qsizetype blocks(const char *t, qsizetype i, qsizetype n, ListScan &s,
                                               qsizetype &closed)
{
    for (; closed < 0 && i + 64 <= n; i += 64) {
        const Bits b = Kernel::bitsOf(t + i);
        const quint64 escaped = (b.backslash | s.carry) ? escapedBits(b.backslash, s.carry) : 0;
        const quint64 inside = Kernel::prefixXor(b.quote & ~escaped) ^ s.inText;
        s.inText = quint64(qint64(inside) >> 63);
        for (quint64 brackets = (b.open | b.close) & ~inside; brackets; brackets &= brackets - 1) {
            const int k = std::countr_zero(brackets);
            if (b.open >> k & 1)
                ++s.depth;
            else if ((closed = closeAt(s, i + k)) >= 0)
                break;
        }
    }
    return i;
}

inline quint64 prefixXorShifts(quint64 x)
{
    x ^= x << 1;
    x ^= x << 2;
    x ^= x << 4;
    x ^= x << 8;
    x ^= x << 16;
    x ^= x << 32;
    return x;
}

#if defined(__x86_64__)
// "[" and "{" are one byte with bit 5 set, "]" and "}" another
struct Sse2
{
    static Bits bitsOf(const char *p)
    {
        const __m128i quote = _mm_set1_epi8('"'), backslash = _mm_set1_epi8('\\');
        const __m128i lower = _mm_set1_epi8(0x20), open = _mm_set1_epi8('{'), close = _mm_set1_epi8('}');
        Bits b;
#pragma GCC unroll 4
        for (int k = 0; k < 4; ++k) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 16 * k));
            const __m128i folded = _mm_or_si128(v, lower);
            const int shift = 16 * k;
            b.quote |= quint64(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, quote)))) << shift;
            b.backslash |= quint64(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, backslash)))) << shift;
            b.open |= quint64(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(folded, open)))) << shift;
            b.close |= quint64(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(folded, close)))) << shift;
        }
        return b;
    }
    static quint64 prefixXor(quint64 x)
    {
        return prefixXorShifts(x);
    }
};

#define PEMBELIAN_AVX2 __attribute__((target("avx2,pclmul")))

struct Avx2
{
    PEMBELIAN_AVX2 static quint64 mask(__m256i low, __m256i high, __m256i c)
    {
        return quint64(quint32(_mm256_movemask_epi8(_mm256_cmpeq_epi8(low, c)))) |
               quint64(quint32(_mm256_movemask_epi8(_mm256_cmpeq_epi8(high, c)))) << 32;
    }
    PEMBELIAN_AVX2 static Bits bitsOf(const char *p)
    {
        const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p));
        const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p + 32));
        const __m256i lower = _mm256_set1_epi8(0x20);
        const __m256i foldedLow = _mm256_or_si256(low, lower), foldedHigh = _mm256_or_si256(high, lower);
        Bits b;
        b.quote = mask(low, high, _mm256_set1_epi8('"'));
        b.backslash = mask(low, high, _mm256_set1_epi8('\\'));
        b.open = mask(foldedLow, foldedHigh, _mm256_set1_epi8('{'));
        b.close = mask(foldedLow, foldedHigh, _mm256_set1_epi8('}'));
        return b;
    }
    // a carry-less multiplication by all ones
    PEMBELIAN_AVX2 static quint64 prefixXor(quint64 x)
    {
        const __m128i all = _mm_set1_epi8(char(0xff));
        return quint64(_mm_cvtsi128_si64(_mm_clmulepi64_si128(_mm_set_epi64x(0, qint64(x)), all, 0)));
    }
};

PEMBELIAN_AVX2 qsizetype blocksAvx2(const char *t, qsizetype i, qsizetype n, ListScan &s, qsizetype &closed)
{
    return blocks<Avx2>(t, i, n, s, closed);
}

qsizetype blocksSse2(const char *t, qsizetype i, qsizetype n, ListScan &s, qsizetype &closed)
{
    return blocks<Sse2>(t, i, n, s, closed);
}

qsizetype scanBlocks(const char *t, qsizetype i, qsizetype n, ListScan &s, qsizetype &closed)
{
    static const auto scan =
        __builtin_cpu_supports("avx2") && __builtin_cpu_supports("pclmul") ? blocksAvx2 : blocksSse2;
    return scan(t, i, n, s, closed);
}
#else
struct Plain
{
    static Bits bitsOf(const char *p)
    {
        Bits b;
        for (int k = 0; k < 64; ++k) {
            const quint64 bit = quint64(1) << k;
            const char c = p[k];
            if (c == '"')
                b.quote |= bit;
            else if (c == '\\')
                b.backslash |= bit;
            else if (c == '[' || c == '{')
                b.open |= bit;
            else if (c == ']' || c == '}')
                b.close |= bit;
        }
        return b;
    }
    static quint64 prefixXor(quint64 x) { return prefixXorShifts(x); }
};

qsizetype scanBlocks(const char *t, qsizetype i, qsizetype n, ListScan &s, qsizetype &closed)
{
    return blocks<Plain>(t, i, n, s, closed);
}
#endif

} // namespace

// The scan's state between pieces, and the batch being filled.
struct RowStream::Scan
{
    enum class Part { Before, Object, List, After, Left };

    std::shared_ptr<Shared> shared = std::make_shared<Shared>();
    Part part = Part::Before;
    qsizetype offset = 0; // of the next byte handed over, in the body
    int depth = 0;        // in the object: the object is 1
    // in the object: in a text, the next byte escaped; the text's bytes
    // while it may be the name "data" (each letter escaped at most), and what
    // must follow it for its value to be the list
    bool inText = false;
    bool escaped = false;
    char name[24] = {};
    int nameLength = 0;
    enum class Expect { Nothing, Colon, List } expect = Expect::Nothing;
    // in the list: the batch being filled, from the last cut on, scanned up
    // to `scanned`
    Buffer text;
    qsizetype textStart = 0; // where the text begins in the body
    qsizetype scanned = 0;
    ListScan list;
    int batches = 0;

    void add(const char *p, qsizetype n)
    {
        while (n > 0) {
            qsizetype taken = n;
            if (part == Part::Before || part == Part::Object) {
                taken = scanObject(p, n);
            } else if (part == Part::List) {
                taken = std::min(n, kTaken);
                text.append(p, taken);
                scanList(false);
                if (part == Part::List && text.size() > kLargestBatch)
                    readWhole();
            }
            p += taken;
            n -= taken;
            offset += taken;
        }
    }

    // The object's bytes up to its list's "[" (the bytes taken, that one
    // included), or all of them.
    qsizetype scanObject(const char *p, qsizetype n)
    {
        for (qsizetype i = 0; i < n; ++i) {
            const char c = p[i];
            if (part == Part::Before) {
                if (isBlank(c))
                    continue;
                if (c != '{') {
                    leave();
                    return n;
                }
                part = Part::Object;
                depth = 1;
                continue;
            }
            if (inText) {
                if (escaped)
                    escaped = false;
                else if (c == '\\')
                    escaped = true;
                else if (c == '"') {
                    inText = false;
                    if (depth == 1 && nameLength <= int(sizeof name) && isData(name, nameLength))
                        expect = Expect::Colon;
                    continue;
                }
                if (nameLength < int(sizeof name))
                    name[nameLength] = c;
                ++nameLength;
                continue;
            }
            if (isBlank(c))
                continue;
            const Expect expected = std::exchange(expect, Expect::Nothing);
            switch (c) {
            case '"':
                inText = true;
                nameLength = 0;
                break;
            case ':':
                if (expected == Expect::Colon)
                    expect = Expect::List;
                break;
            case '[':
                if (expected == Expect::List && depth == 1) {
                    startList(offset + i);
                    return i + 1;
                }
                ++depth;
                break;
            case '{':
                ++depth;
                break;
            case ']':
            case '}':
                if (--depth == 0) { // the object ended without its list
                    leave();
                    return n;
                }
                break;
            default:
                break;
            }
        }
        return n;
    }

    void startList(qsizetype at)
    {
        shared->open = at;
        part = Part::List;
        text = spare().take(list.batchBytes + kTaken);
        text.append("[", 1);
        textStart = at;
        scanned = 1;
    }

    // Scans the list's bytes taken so far, in blocks, and the last ones too
    // when the body is whole; sends the batches cut, and the last one when
    // the list ended.
    void scanList(bool whole)
    {
        const char *t = text.data();
        const qsizetype n = text.size();
        qsizetype closed = -1;
        qsizetype i = scanBlocks(t, scanned, n, list, closed);
        if (whole) {
            // fewer than a block left, byte by byte
            bool inside = list.inText != 0, escape = list.carry != 0;
            for (; closed < 0 && i < n; ++i) {
                const char c = t[i];
                if (escape)
                    escape = false;
                else if (c == '\\')
                    escape = inside;
                else if (c == '"')
                    inside = !inside;
                else if (!inside && (c == '[' || c == '{'))
                    ++list.depth;
                else if (!inside && (c == ']' || c == '}'))
                    closed = closeAt(list, i);
            }
        }
        scanned = i;
        const qsizetype close = textStart + closed;
        const qsizetype moved = makeCuts();
        if (closed < 0)
            return;
        // the last batch, with the list's "]"
        shared->close = close;
        text.truncate(closed - moved + 1);
        send(std::move(text), true);
        part = Part::After;
    }

    // Sends every batch up to the last cut found; the text keeps what follows
    // it. How far the text moved.
    qsizetype makeCuts()
    {
        std::vector<qsizetype> &cuts = list.cuts;
        if (cuts.empty())
            return 0;
        const qsizetype last = cuts.back();
        Buffer rest = spare().take(list.batchBytes + kTaken);
        rest.append(text.data() + last, text.size() - last);
        std::vector<Buffer> between;
        for (size_t k = 1; k < cuts.size(); ++k) {
            Buffer b = spare().take(cuts[k] - cuts[k - 1]);
            b.append(text.data() + cuts[k - 1], cuts[k] - cuts[k - 1]);
            between.push_back(std::move(b));
        }
        text.truncate(cuts.front());
        send(std::move(text), false);
        for (Buffer &b : between)
            send(std::move(b), false);
        text = std::move(rest);
        textStart += last;
        scanned -= last;
        cuts.clear();
        return last;
    }

    void send(Buffer t, bool last)
    {
        Batch b{std::move(t), batches++, last};
        {
            std::lock_guard lock(shared->mutex);
            ++shared->pending;
        }
        if (shared->pool)
            shared->pool->start(new ReadJob(shared, std::move(b)));
        else
            read(shared, std::move(b));
    }

    // no batches: the reply goes to QJsonDocument whole
    void leave()
    {
        part = Part::Left;
        shared->left = true;
        text = Buffer();
    }
    // An element so large that the batch holding it would be a copy of much
    // of the body: the body is read whole once it came (as the batches would
    // have read it).
    void readWhole()
    {
        leave();
        shared->readWhole = true;
    }
};

RowStream::RowStream(QThreadPool *pool, qsizetype batchBytes) : m_scan(std::make_unique<Scan>())
{
    m_scan->shared->pool = pool;
    m_scan->list.batchBytes = std::max<qsizetype>(batchBytes, 1);
}

RowStream::~RowStream()
{
    stop();
}

void RowStream::add(const char *data, qsizetype size)
{
    try {
        m_scan->add(data, size);
    } catch (const std::exception &) {
        m_scan->leave(); // out of memory: QJsonDocument tries
    }
}

void RowStream::end(const QByteArray &whole, std::function<void(std::optional<Rows>)> then)
{
    Scan &scan = *m_scan;
    try {
        if (scan.part == Scan::Part::List)
            scan.scanList(true);
    } catch (const std::exception &) {
        scan.leave();
    }
    // what was handed over is the whole body, its list ended within it
    if (scan.part != Scan::Part::After || scan.offset != whole.size())
        scan.leave();
    scan.part = Scan::Part::Left;
    scan.text = Buffer();
    const std::shared_ptr<Shared> &s = scan.shared;
    bool now;
    {
        std::lock_guard lock(s->mutex);
        s->ended = true;
        s->then = std::move(then);
        if (!s->left || s->readWhole)
            s->whole = whole;
        now = s->pending == 0;
    }
    if (!now)
        return;
    if (s->pool)
        s->pool->start(new FinishJob(s));
    else
        finish(s);
}

void RowStream::stop()
{
    m_scan->shared->stopped = true;
    m_scan->leave();
}

} // namespace rowdata
