// The number and amount readers over arbitrary texts. An amount reader either
// refuses or gives an exact amount whose every form (the rupiah shown, the
// plain decimal sent) reads back as that amount; a typed amount is grouped by
// threes and has at most two decimals; the live rupiah form keeps what it
// cannot read as it was typed and regroups only what reads, to the same
// amount, and an edit anywhere in a shown text either regroups the same digits
// or leaves the text exactly as edited; the money functions say what Money
// says; the quantity reader reads again what it formats, and plain decimals as
// the amount reader does; the field check passes no text outside its
// characters.
//
// Input: the typed or received text (UTF-8); the same bytes also make the
// shown amount and the edits made to it.
#include "config/config.h"
#include "core/money.h"
#include "core/row.h"
#include "fuzz.h"

#include <QRegularExpression>
#include <cmath>
#include <fuzzer/FuzzedDataProvider.h>
#include <optional>

namespace {

QString shown(const QString &t)
{
    return fuzz::show(QJsonValue(t));
}

struct AmountReader
{
    const char *name;
    std::optional<Money> (*read)(QStringView);
};

std::optional<Money> typed(QStringView t)
{
    return Money::typed(t);
}
std::optional<Money> plain(QStringView t)
{
    return Money::plain(t);
}
std::optional<Money> either(QStringView t)
{
    return Money::rupiahOrPlain(t);
}

// Every reader of an amount text. A new reader joins with one line.
const AmountReader kReaders[] = {
    {"Money::typed", &typed},
    {"Money::plain", &plain},
    {"Money::rupiahOrPlain", &either},
};

QString amountText(const std::optional<Money> &m)
{
    return m ? QString::number(m->sen()) + QStringLiteral(" sen") : QStringLiteral("nothing");
}

void checkAmount(const AmountReader &r, const QString &text)
{
    const std::optional<Money> m = r.read(text);
    if (!m)
        return;
    const QString what = QString::fromLatin1(r.name) + QStringLiteral(" of ") + shown(text) +
                         QStringLiteral(" = ") + amountText(m);
    const QString rupiah = m->rupiah();
    fuzz::check(Money::typed(rupiah) == m, what + QStringLiteral(" shows as ") + shown(rupiah) +
                                               QStringLiteral(", typed back as ") +
                                               amountText(Money::typed(rupiah)));
    fuzz::check(Money::rupiahOrPlain(rupiah) == m,
                what + QStringLiteral(" shows as ") + shown(rupiah) +
                    QStringLiteral(", which the money functions read otherwise"));
    for (const QString &sent : {m->plainText(), m->decimalText()}) {
        fuzz::check(Money::plain(sent) == m, what + QStringLiteral(" is sent as ") + shown(sent) +
                                                 QStringLiteral(", read back as ") +
                                                 amountText(Money::plain(sent)));
        fuzz::check(!sent.contains(u'e') && !sent.contains(u'E'),
                    what + QStringLiteral(" is sent in exponent form: ") + sent);
    }
}

// a typed amount is read only when its grouping dots stand every three digits
// and at most two decimals follow its comma
void checkGrouping(const QString &text)
{
    const std::optional<Money> m = Money::typed(text);
    if (!m)
        return;
    const qsizetype comma = text.indexOf(u',');
    QString whole = text.left(comma);
    static const QRegularExpression other(QStringLiteral("[^0-9.]"));
    whole.remove(other);
    const QStringList groups = whole.split(u'.');
    bool ok = groups.size() == 1 || (groups[0].size() >= 1 && groups[0].size() <= 3);
    for (qsizetype i = 1; i < groups.size(); ++i)
        ok = ok && groups[i].size() == 3;
    static const QRegularExpression digit(QStringLiteral("[0-9]"));
    ok = ok && (comma < 0 || text.mid(comma).count(digit) <= 2);
    fuzz::check(ok,
                QStringLiteral("Money::typed reads ") + shown(text) + QStringLiteral(" as ") + amountText(m));
}

bool onlyDigits(const QString &t)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]*$"));
    return digits.match(t).hasMatch();
}

// typed into an empty field: kept as typed, or regrouped to the amount it reads
void checkLive(const QString &text)
{
    LiveRupiah live;
    live.shown(QString());
    const LiveRupiah::Step step = live.edited(text, int(text.size()));
    const QString what =
        QStringLiteral("the live form of ") + shown(text) + QStringLiteral(" is ") + shown(step.text);
    const std::optional<Money> m = Money::typed(text);
    fuzz::check(step.readable == m.has_value(),
                what + QStringLiteral(", readable: ") + QString::number(step.readable));
    fuzz::check(step.cursor >= 0 && step.cursor <= step.text.size(),
                what + QStringLiteral(" with the caret out"));
    if (!m || !onlyDigits(text)) {
        fuzz::check(step.text == text,
                    what + QStringLiteral(", though it holds more than digits or does not read"));
        return;
    }
    fuzz::check(Money::typed(step.text) == m, what + QStringLiteral(", which reads as ") +
                                                  amountText(Money::typed(step.text)) +
                                                  QStringLiteral(", not ") + amountText(m));
    // a digit typed after it is read with the dots the form put in, and none lost
    const LiveRupiah::Step next = live.edited(step.text + u'0', int(step.text.size()) + 1);
    if (next.readable && !step.text.contains(u',')) {
        const std::optional<Money> tenfold = Money::typed(next.text);
        fuzz::check(tenfold && m->times(10.0) == tenfold,
                    what + QStringLiteral(", then with a 0 typed ") + shown(next.text));
    }
}

// the digits of an amount text as the live form keeps them when it regroups:
// the whole part (after a digit typed, without its leading zeros), the comma
// and the decimals as typed
enum class Zeros { Dropped, Kept };
QString keptDigits(const QString &t, Zeros leading)
{
    QString whole, fraction;
    bool comma = false;
    for (const QChar c : t) {
        if (c == u',')
            comma = true;
        else if (c >= u'0' && c <= u'9')
            (comma ? fraction : whole) += c;
    }
    while (leading == Zeros::Dropped && whole.size() > 1 && whole.startsWith(u'0'))
        whole.remove(0, 1);
    return comma ? whole + u',' + fraction : whole;
}

// Edits at random places of a shown amount, one after another, as a user makes
// them (a key, a deletion, a paste, a selection replaced): each leaves the
// text exactly as edited, caret included, or, where only digits went in or out,
// regroups them: digits typed to the canonical form of the same digits, a
// deletion to the digits left as they stand, leading zeros too. What puts in
// anything but digits, or takes out anything but digits, is never changed.
void checkEdits(const QByteArray &input)
{
    FuzzedDataProvider p(reinterpret_cast<const uint8_t *>(input.constData()), size_t(input.size()));
    QString text =
        Money::fromSen(p.ConsumeIntegralInRange<qint64>(-100'000'000'000, 100'000'000'000)).rupiah();
    LiveRupiah live;
    live.shown(text);
    static const QRegularExpression canonical(
        QStringLiteral("^-?Rp (0|[1-9][0-9]{0,2}(\\.[0-9]{3})*)(,[0-9]{1,2})?$"));
    static const QRegularExpression grouped(QStringLiteral("^-?Rp [0-9]{1,3}(\\.[0-9]{3})*(,[0-9]{1,2})?$"));
    for (int edit = 0; edit < 4 && p.remaining_bytes() > 0; ++edit) {
        const int at = p.ConsumeIntegralInRange<int>(0, int(text.size()));
        const int taken = p.ConsumeIntegralInRange<int>(0, std::min<int>(3, int(text.size()) - at));
        QString put;
        switch (p.ConsumeIntegralInRange(0, 3)) {
        case 0:
            break; // a deletion
        case 1:
            put = QString(QChar(u'0' + p.ConsumeIntegralInRange(0, 9)));
            break;
        case 2:
            put = QString(QChar(u".,- Rpx"[p.ConsumeIntegralInRange(0, 6)]));
            break;
        default:
            put = QString::fromUtf8(p.ConsumeRandomLengthString(4));
            break;
        }
        const QString removed = text.mid(at, taken);
        const QString edited = text.left(at) + put + text.mid(at + taken);
        const int caret = at + int(put.size());
        const LiveRupiah::Step step = live.edited(edited, caret, at);
        const QString what = QStringLiteral("the live form of ") + shown(text) +
                             QStringLiteral(" edited to ") + shown(edited) +
                             QStringLiteral(" at %1 is ").arg(caret) + shown(step.text) +
                             QStringLiteral(" at %1").arg(step.cursor);
        fuzz::check(step.readable == Money::typed(step.text).has_value(),
                    what + QStringLiteral(", readable: ") + QString::number(step.readable));
        fuzz::check(step.cursor >= 0 && step.cursor <= step.text.size(),
                    what + QStringLiteral(", the caret out"));
        const bool digitsOnly = onlyDigits(put) && (!put.isEmpty() || onlyDigits(removed));
        if (!digitsOnly || step.text == edited) {
            fuzz::check(step.text == edited && step.cursor == caret,
                        what + QStringLiteral(", though the edit put in or took out more than digits"));
        } else if (put.isEmpty()) {
            fuzz::check(step.readable && grouped.match(step.text).hasMatch() &&
                            keptDigits(step.text, Zeros::Kept) == keptDigits(edited, Zeros::Kept),
                        what + QStringLiteral(", which is not the digits left regrouped as they stand"));
        } else {
            fuzz::check(step.readable && canonical.match(step.text).hasMatch() &&
                            keptDigits(step.text, Zeros::Dropped) == keptDigits(edited, Zeros::Dropped),
                        what + QStringLiteral(", which is not the same digits regrouped"));
        }
        text = step.text;
    }
}

// the money functions are Money's: 0 and "Rp 0" for no amount, "" for one too large to write
void checkMoneyFunctions(const QString &text)
{
    bool tooLarge = false;
    const std::optional<Money> m = Money::rupiahOrPlain(text, &tooLarge);
    const QString what = QStringLiteral("the money functions of ") + shown(text);
    fuzz::check(config::convert_rupiah(text) == (m ? m->toDouble() : 0.0),
                what + QStringLiteral(" convert to ") + numberText(config::convert_rupiah(text)));
    const QString expected = tooLarge ? QString() : m.value_or(Money()).rupiah();
    fuzz::check(config::format_rupiah(text) == expected,
                what + QStringLiteral(" format as ") + shown(config::format_rupiah(text)));
}

// a quantity reads again as the number it is sent as
void checkQuantity(const QString &text)
{
    const std::optional<double> v = parseNumber(text);
    if (!v)
        return;
    const QString what = QStringLiteral("parseNumber of ") + shown(text);
    fuzz::check(std::isfinite(*v), what + QStringLiteral(" is not finite"));
    const QString formatted = formatQty(*v);
    const std::optional<double> back = parseNumber(formatted);
    fuzz::check(back == v, what + QStringLiteral(" = %1 formats to ").arg(numberText(*v)) + shown(formatted) +
                               QStringLiteral(", read again as ") +
                               (back ? numberText(*back) : QStringLiteral("nothing")));
}

// a plain decimal of at most 15 digits (where a double is exact enough): the
// quantity and the amount readers read it alike, to the sen
void checkAgreement(const QString &text)
{
    static const QRegularExpression plainText(
        QStringLiteral("^[ \\t]*[+\\-]?[0-9]{0,15}(\\.[0-9]{0,15})?[ \\t]*$"));
    if (!plainText.match(text).hasMatch() || text.count(QRegularExpression(QStringLiteral("[0-9]"))) > 15)
        return;
    const std::optional<double> quantity = parseNumber(text);
    const std::optional<Money> amount = Money::plain(text);
    const std::optional<Money> fromQuantity = quantity ? Money::fromDouble(*quantity) : std::nullopt;
    fuzz::check(fromQuantity == amount,
                shown(text) + QStringLiteral(" reads as %1 by parseNumber and %2 by Money::plain")
                                  .arg(quantity ? numberText(*quantity) : QStringLiteral("nothing"),
                                       amountText(amount)));
}

void checkValidate(const QString &text)
{
    const QString message = config::validateDouble(text);
    const QString what = QStringLiteral("validateDouble of ") + shown(text);
    fuzz::check(message.isEmpty() || message == QLatin1String("Format angka tidak valid"),
                what + QStringLiteral(" says ") + message);
    if (!message.isEmpty())
        return;
    static const QRegularExpression allowed(QStringLiteral("^[0-9./\\\\]{0,50}$"));
    fuzz::check(allowed.match(text).hasMatch(), what + QStringLiteral(" passes"));
}

} // namespace

void run(const QByteArray &input)
{
    const QString text = QString::fromUtf8(input);
    for (const AmountReader &r : kReaders)
        checkAmount(r, text);
    checkGrouping(text);
    checkLive(text);
    checkEdits(input);
    checkMoneyFunctions(text);
    checkQuantity(text);
    checkAgreement(text);
    checkValidate(text);
}
