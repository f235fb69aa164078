#pragma once
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <compare>
#include <optional>

// An amount in rupiah, kept exactly as a count of sen (1/100 rupiah) in 64
// bits. The one place that knows the rupiah forms: what is typed, what the
// server sends, what is shown and what is sent, and the one rounding rule.
class Money
{
public:
    constexpr Money() = default;
    static constexpr Money fromSen(qint64 sen)
    {
        Money m;
        m.m_sen = sen;
        return m;
    }
    constexpr qint64 sen() const { return m_sen; }

    // What is typed or pasted into an amount field: an optional "Rp", an
    // optional minus, digits ungrouped or grouped by "." in threes, and an
    // optional "," with at most two decimals ("150.000", "Rp 150.000",
    // "150000", "1.500,50", "-Rp 1.500"). Refused: "1500.50", "1.5",
    // "1.50.000", "Rp", "15,000" (a thousand grouped by a comma is no 15), an
    // amount past 64 bits of sen.
    static std::optional<Money> typed(QStringView text);
    // A plain decimal as the server sends it ("15000", "15000.50", " -2.5 ",
    // "1e3"), rounded to the sen half away from zero. tooLarge, when given,
    // tells a number past 64 bits of sen from a text that is no number.
    static std::optional<Money> plain(QStringView text, bool *tooLarge = nullptr);
    // The money functions' reading of a text in either form: as typed when it
    // holds "rp" in any case, else as a plain decimal, so that "15.000" is 15
    // here and 15000 through typed(). For those functions only: an amount
    // field reads typed(), a server value plain().
    static std::optional<Money> rupiahOrPlain(QStringView text, bool *tooLarge = nullptr);
    // A JSON number, or a text holding a plain decimal; none for anything else.
    static std::optional<Money> fromJson(const QJsonValue &value);
    // A double by its shortest decimal form (0.1 is 10 sen); none when not finite or too large.
    static std::optional<Money> fromDouble(double value);

    // "Rp 1.500", "Rp 1.500,50", "-Rp 1.500", "Rp 0"
    QString rupiah() const;
    // The plain decimal sent: "1500", "1500.5", "-0.05"
    QString plainText() const;
    // The same with a decimal point always: "1500.0", "1500.5"
    QString decimalText() const;
    // A report's cell: "1,500.50", "-1,500.00", "0.00"
    QString reportText() const;
    double toDouble() const { return double(m_sen) / 100.0; }

    // None when the result leaves 64 bits of sen.
    std::optional<Money> plus(Money other) const
    {
        qint64 sum = 0;
        if (__builtin_add_overflow(m_sen, other.m_sen, &sum))
            return std::nullopt;
        return fromSen(sum);
    }
    // This amount times a quantity, rounded to the sen once, half away from
    // zero (the quantity taken by its shortest decimal form).
    std::optional<Money> times(double quantity) const;
    // A plain decimal times a quantity, rounded to the sen once, so that a
    // price with more decimals than the sen ("12500.1666") is never rounded
    // before it is multiplied. None when the text is no plain decimal or the
    // result leaves 64 bits of sen.
    static std::optional<Money> times(QStringView plainAmount, double quantity);
    // A server's value (a JSON number, or a text holding a plain decimal) as
    // its plain decimal text when it has a digit below the sen ("12500.1666",
    // not "12500.10"): the form in which it is kept as sent. None otherwise.
    static std::optional<QString> finerThanSen(const QJsonValue &value);

    friend constexpr bool operator==(Money, Money) = default;
    friend constexpr auto operator<=>(Money, Money) = default;

private:
    qint64 m_sen = 0;
};

// The live rupiah form of one amount field while it is typed into. Only an
// edit of digits regroups, and only a text that then reads ("Rp 1.500"), the
// caret staying behind the same digit; any other edit (a ".", a ",", a letter
// put in, a dot taken out) is left exactly as made, caret included, so that
// no typed character is ever dropped or moved. It remembers which grouping
// dots it put in itself, so that a digit typed after "Rp 1.500" gives
// "Rp 15.000", while a "1.5" typed by hand stays as it is. A deletion keeps
// the digits left as they stand ("Rp 00.000" after the 1 of "Rp 100.000");
// the leading zeros go at the canonical form.
class LiveRupiah
{
public:
    struct Step
    {
        QString text;
        int cursor = 0;
        bool readable = false;
    };
    // a text the program put into the field
    void shown(const QString &text);
    // the field's text as the form last saw it
    const QString &text() const { return m_text; }
    // the field's text after an edit (a keystroke, a paste) and its caret;
    // from, when known, is where the edit began in the text before (the start
    // of the selection it replaced, or the caret), so that a "." typed over
    // ".5" is told from the 5 deleted
    Step edited(const QString &text, int cursor, int from = -1);

private:
    QString m_text;
    QList<bool> m_ownDot; // per character of m_text: a dot the live form put there
};
