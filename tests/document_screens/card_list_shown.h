// One list of cards of each kind (each document register, each master list,
// each transaction register), opened on n cards over the fake server: what
// the tests of the lists as a keyboard and a screen reader use them share.
#pragma once
#include "controller/document_controller.h"
#include "core/task_util.h"
#include "master/master_fixture.h"
#include "master/master_lists.h"
#include "support/register_kinds.h"
#include "support/screen_harness.h"
#include "view/master/master_list_model.h"
#include "view/master/master_list_screen.h"

#include <QAccessible>
#include <QLineEdit>
#include <algorithm>

namespace card_lists {

// One list under test: a register or a master list, opened on n cards.
struct Shown
{
    ScreenHarness h{1};
    FakeTable table;
    QString kind;
    bool isRegister = false;
    DocumentRegisterScreen *reg = nullptr;
    MasterListScreen *master = nullptr;

    int m_added = 0;
    Rows m_serverRows; // a register's rows as the server lists them
    Rows &serverRows() { return m_serverRows; }

    Shown(const QString &tag, int n)
    {
        const QString family = tag.section('/', 0, 0);
        kind = tag.section('/', 1);
        isRegister = family == "register";
        if (isRegister) {
            Rows rows;
            for (int i = 1; i <= n; ++i) {
                Row r = registerRow(QString("DOC-%1").arg(i));
                r.insert("NO_ID", i);
                r.insert("TOTAL", 1000 * i);
                r.insert("JUMLAH", 1000 * i);
                r.insert("DEBET", 1000 * i);
                r.insert("NETT", 1000 * i);
                rows.append(r);
            }
            m_serverRows = rows;
            h.server.on(registerKind(kind).list, FakeServer::Answer::rows(rows));
            reg = openRegister(h, kind);
        } else {
            const KindCase &k = ::kind(kind);
            table.rows = FakeTable::make(k, n);
            table.install(h.server, k);
            master = h.push(makeList(kind));
        }
    }
    CardListView *list() const { return reg ? reg->list() : master->listView(); }
    QAbstractItemModel *model() const { return list()->model(); }
    std::optional<int> selected() const
    {
        return reg ? reg->controller()->selectedIndex() : master->controller()->selectedIndex();
    }
    const Row &row(int i) const { return reg ? reg->model()->rows().at(i) : master->rowsModel()->rowAt(i); }
    QString number(int i) const
    {
        return reg ? rowText(row(i), "NO_BUKTI") : master->rowsModel()->cellText(i, 0);
    }
    // the texts the card shows beside its number
    QStringList shownTexts(int i) const
    {
        if (reg) {
            const RegisterLook &l = reg->look();
            QStringList texts{CardDelegate::dateText(row(i)), rowText(row(i), l.middleKey)};
            if (l.amount)
                texts << l.amountPrefix + l.amount(row(i));
            if (l.secondAmount)
                texts << l.secondPrefix + l.secondAmount(row(i));
            return texts;
        }
        QStringList texts;
        for (int c = 1; c < master->rowsModel()->columnCount(); ++c)
            texts << master->rowsModel()->cellText(i, c);
        return texts;
    }
    void tap(int i) const
    {
        if (reg) {
            clickCard(reg, i, CardDelegate::Part::Card);
            return;
        }
        // on the card's number, away from its icons
        const QRect r = list()->visualRect(model()->index(i, 0));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, QPoint(r.left() + 30, r.center().y()));
    }
    // The server's list gains a card before the others (the register's and
    // the master table's rows), its number given back, or loses one;
    // reload() shows it.
    QString prependCard()
    {
        ++m_added;
        const QString number = QString(isRegister ? "DOC-0%1" : "baru-%1").arg(m_added);
        if (isRegister) {
            Row r = registerRow(number);
            r.insert("NO_ID", 100 + m_added);
            serverRows().prepend(r);
            h.server.on(registerKind(kind).list, FakeServer::Answer::rows(serverRows()));
            return number;
        }
        Row r = FakeTable::make(::kind(kind), 1, 100 + m_added).first();
        r.insert(::kind(kind).keys[0], number);
        table.rows.prepend(r);
        return number;
    }
    void removeCard(const QString &number)
    {
        Rows &rows = isRegister ? serverRows() : table.rows;
        const QString key = isRegister ? QString("NO_BUKTI") : ::kind(kind).keys[0];
        rows.removeIf([&](const Row &r) { return rowText(r, key) == number; });
        if (isRegister)
            h.server.on(registerKind(kind).list, FakeServer::Answer::rows(serverRows()));
    }
    // the form on top shows the text in one of its fields
    bool formShows(const QString &text) const
    {
        const QList<QLineEdit *> fields = h.nav->top()->findChildren<QLineEdit *>();
        return std::any_of(fields.begin(), fields.end(), [&](QLineEdit *f) { return f->text() == text; });
    }
    // the list loaded again as its screen opened it
    void reload()
    {
        if (reg)
            startDetached(reg->controller()->select_data(), "reload");
        else
            startDetached(master->controller()->initData(), "reload");
    }
    QLineEdit *searchField() const { return reg ? reg->searchField() : master->searchField(); }
    // Tab from the search field until the list has the focus
    bool tabToList() const
    {
        QLineEdit *search = searchField();
        search->setFocus(Qt::OtherFocusReason);
        for (int i = 0; i < 20 && !list()->hasFocus(); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return list()->hasFocus();
    }
};

inline void addListKinds()
{
    QTest::addColumn<QString>("tag");
    for (const RegisterKind &k : registerKinds())
        QTest::newRow(qPrintable("register " + k.name)) << "register/" + k.name;
    for (const KindCase &k : pagedKinds())
        QTest::newRow(qPrintable((k.numbered ? "transactions " : "master ") + k.name)) << "list/" + k.name;
}

inline QAccessibleInterface *card(CardListView *list, int i)
{
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(list);
    return view ? view->child(i) : nullptr;
}
} // namespace card_lists

