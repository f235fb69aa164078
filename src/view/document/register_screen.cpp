#include "view/document/register_screen.h"
#include "config/on_hover_button.h"
#include "controller/document_controller.h"
#include "core/services.h"
#include "core/task_util.h"
#include "view/base_widget/mode_export.h"
#include "view/base_widget/notif_hapus.h"
#include "view/common/accessible.h"
#include "view/common/bind_text.h"
#include "view/common/navigator.h"
#include "view/document/filter_tanggal.h"
#include "view/document/icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QToolButton>

namespace {
QFrame *box(QWidget *parent)
{
    auto *f = new QFrame(parent);
    f->setObjectName(QStringLiteral("registerBox"));
    f->setStyleSheet(QStringLiteral("QFrame#registerBox { border: 1px solid #BFBFBF; border-radius: 10px;"
                                    " background: white; }"));
    f->setFixedHeight(48);
    return f;
}

QFrame *rule(QWidget *parent)
{
    auto *r = new QFrame(parent);
    r->setFixedWidth(1);
    r->setStyleSheet(QStringLiteral("background: #BFBFBF; border: none;"));
    return r;
}

QCoro::Task<void> deleteFlow(QPointer<DocumentRegisterScreen> screen, QString number)
{
    if (!screen)
        co_return;
    DocumentController *controller = screen->controller();
    const DocumentController::Deletion d = co_await controller->removeDocument(number);
    // a register that is gone takes the outcome with it; its rows are the controller's
    if (!screen)
        co_return;
    if (d.done)
        services::notifier().toast(QStringLiteral("Delete Success !"),
                                   QStringLiteral("Berhasil menghapus data"), true);
    else if (!d.failure.isEmpty())
        services::notifier().toast(QStringLiteral("Delete Failed !"), d.failure, false);
    controller->notifyListeners();
}

// the register's date filter over its controller's range
FilterTanggal::Binding filterBinding(DocumentController *c)
{
    FilterTanggal::Binding b;
    b.controller = c;
    b.state = c->filter_tanggalController;
    b.onSelectionChanged = [c](const DateSelection &s) { c->onSelectionChanged(s); };
    b.rangeComplete = [c] { return c->rangeComplete; };
    return b;
}
} // namespace

DocumentRegisterScreen::DocumentRegisterScreen(DocumentController *controller, RegisterLook look)
    : Screen(look.title), m_c(controller), m_look(std::move(look))
{
    const bool light = m_look.lightAppBar;
    if (light) {
        setTitleSeparator(true);
        setAppBarLight();
    }
    m_add = appBarAction(QStringLiteral("Tambah Baru"), QStringLiteral("ic_add"), appBar(), light);
    m_export = appBarAction(QStringLiteral("Export"), QStringLiteral("ic_download"), appBar(), light);
    m_print = appBarAction(QStringLiteral("Cetak Invoice"), QStringLiteral("ic_print"), appBar(), light);
    m_addHover = new OnHoverButton(m_add, appBar());
    appBarActions()->addWidget(m_addHover);
    appBarActions()->addWidget(new OnHoverButton(m_export, appBar()));
    appBarActions()->addWidget(new OnHoverButton(m_print, appBar()));
    connect(m_add, &QToolButton::clicked, this, &DocumentRegisterScreen::openAdd);
    connect(m_export, &QToolButton::clicked, this, &DocumentRegisterScreen::openExport);
    connect(m_print, &QToolButton::clicked, this, &DocumentRegisterScreen::printSelected);

    bodyLayout()->setContentsMargins(16, 16, 16, 8);
    auto *filterRow = new QHBoxLayout();
    filterRow->setSpacing(16);
    QFrame *searchBox = box(body());
    auto *sl = new QHBoxLayout(searchBox);
    sl->setContentsMargins(12, 4, 12, 4);
    auto *searchIcon = new QLabel(searchBox);
    searchIcon->setPixmap(docIcon(QStringLiteral("ic_search")).pixmap(20, 20));
    sl->addWidget(searchIcon);
    sl->addWidget(rule(searchBox));
    m_search = new QLineEdit(searchBox);
    m_search->setObjectName(QStringLiteral("registerSearch"));
    m_search->setPlaceholderText(QStringLiteral("Cari Disini"));
    m_search->setAccessibleName(m_search->placeholderText());
    m_search->setStyleSheet(QStringLiteral("QLineEdit { border: none; background: transparent; }"));
    sl->addWidget(m_search, 1);
    filterRow->addWidget(searchBox, 2);

    QFrame *dateBox = box(body());
    auto *dl = new QHBoxLayout(dateBox);
    dl->setContentsMargins(12, 4, 12, 4);
    auto *dateIcon = new QLabel(dateBox);
    dateIcon->setPixmap(docIcon(QStringLiteral("ic_tanggal")).pixmap(20, 20));
    dl->addWidget(dateIcon);
    dl->addWidget(rule(dateBox));
    m_date = new QToolButton(dateBox);
    m_date->setObjectName(QStringLiteral("registerDate"));
    m_date->setCursor(Qt::PointingHandCursor);
    m_date->setStyleSheet(
        QStringLiteral("QToolButton { border: none; background: transparent; text-align: left; }"));
    m_date->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    dl->addWidget(m_date, 1);
    filterRow->addWidget(dateBox, 1);
    connect(m_date, &QToolButton::clicked, this, &DocumentRegisterScreen::openFilter);
    bodyLayout()->addLayout(filterRow);
    bodyLayout()->addSpacing(8);

    m_stack = new QStackedWidget(body());
    auto *empty = new QLabel(QStringLiteral("Tidak ada data"), m_stack);
    empty->setAlignment(Qt::AlignCenter);
    empty->setStyleSheet(QStringLiteral("color: grey; font-size: 16px;"));
    m_stack->addWidget(empty);
    m_model = new RegisterModel(this);
    m_delegate = new CardDelegate(
        m_look, [c = m_c](const Row &row) { return c->isKept(row); }, this);
    m_model->setDescription([d = m_delegate](const Row &row) { return d->accessibleText(row); });
    m_list = new CardListView(m_stack);
    m_list->setObjectName(QStringLiteral("registerList"));
    m_list->setModel(m_model);
    m_list->setItemDelegate(m_delegate);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setMouseTracking(true);
    m_stack->addWidget(m_list);
    // the screen opens at its list (a reader hears it named after the title)
    setFirstFocus(m_list);
    bodyLayout()->addWidget(m_stack, 1);
    connect(m_delegate, &CardDelegate::tapped, this, &DocumentRegisterScreen::tapCard);
    // the card's keys do what its parts do
    connect(m_list, &CardListView::chosen, this, [this](int row) { tapCard(row, CardDelegate::Part::Card); });
    connect(m_list, &CardListView::editRequested, this, &DocumentRegisterScreen::openEdit);
    connect(m_list, &CardListView::deleteRequested, this, &DocumentRegisterScreen::askDelete);
    connect(m_list, &CardListView::printRequested, this, [this](int row) {
        tapCard(row, CardDelegate::Part::Card);
        printSelected();
    });

    bindText(m_search, m_c->searchController);
    // every keystroke searches; the newest reply wins
    connect(m_search, &QLineEdit::textEdited, this,
            [this] { startDetached(m_c->select_data(), "register load"); });
    connect(m_c, &Controller::changed, this, &DocumentRegisterScreen::refresh);
    refresh();
}

bool DocumentRegisterScreen::showsEmpty() const
{
    return m_stack->currentIndex() == 0;
}

void DocumentRegisterScreen::onStart()
{
    startDetached(m_c->initData(), "register load");
    refresh();
}

void DocumentRegisterScreen::refresh()
{
    const bool manager = m_c->mayAddOrEdit();
    m_addHover->setVisible(manager);
    if (m_delegate->manager() != manager) {
        m_delegate->setManager(manager);
        m_list->viewport()->update();
    }
    m_model->setRows(m_c->rows());
    const int selected = m_c->selectedIndex().value_or(-1);
    m_model->setSelected(selected);
    m_list->setSelectedRow(selected);
    // "Tidak ada data" only when the server said so; a failed load said "Error"
    m_stack->setCurrentIndex(m_model->rowCount() == 0 && !m_c->loadFailed() ? 0 : 1);
    m_date->setText(m_c->label);
    m_date->setAccessibleName(dateButtonName(m_c->label));
}

void DocumentRegisterScreen::tapCard(int row, CardDelegate::Part part)
{
    switch (part) {
    case CardDelegate::Part::Card:
        m_c->setSelectedIndex(row);
        break;
    case CardDelegate::Part::Edit:
        openEdit(row);
        break;
    case CardDelegate::Part::Delete:
        askDelete(row);
        break;
    case CardDelegate::Part::None:
        break;
    }
}

void DocumentRegisterScreen::openFilter()
{
    QPointer<DocumentRegisterScreen> self(this);
    showAnimatedDialog_withCallBack(
        this, new FilterTanggal(filterBinding(m_c)),
        [self](const QVariant &result) {
            if (!self || !result.toBool())
                return;
            // one reload per "OK": the newest range
            startDetached(self->m_c->select_data(), "register load");
            self->m_c->notifyListeners();
        },
        true);
}

void DocumentRegisterScreen::pushForm(bool isEdit, const Row &row)
{
    if (!m_look.form)
        return;
    Screen *form = m_look.form(isEdit, row);
    Navigator *nav = navigator() ? navigator() : Navigator::root();
    if (!form || !nav) {
        delete form;
        return;
    }
    QPointer<DocumentRegisterScreen> self(this);
    nav->push(form, [self](const QVariant &result) {
        if (self && result.toBool())
            startDetached(self->m_c->select_data(), "register load");
    });
}

void DocumentRegisterScreen::openAdd()
{
    if (m_c->mayAddOrEdit())
        pushForm(false, Row());
}

void DocumentRegisterScreen::openEdit(int row)
{
    if (!m_c->mayAddOrEdit() || row < 0 || row >= m_model->rows().size())
        return;
    pushForm(true, m_model->rows().at(row));
}

void DocumentRegisterScreen::askDelete(int row)
{
    if (row < 0 || row >= m_model->rows().size())
        return;
    // the document is the one tapped, whatever a reload does meanwhile
    const Row tapped = m_model->rows().at(row);
    if (m_c->isKept(tapped))
        return;
    if (!m_c->mayDeleteAny()) {
        services::notifier().toast(QStringLiteral("No Access"), QString(), false);
        return;
    }
    const QString number = rowText(tapped, QStringLiteral("NO_BUKTI"));
    QPointer<DocumentRegisterScreen> self(this);
    showAnimatedDialog_withCallBack(
        this, new NotifHapus(number),
        [self, number](const QVariant &result) {
            if (self && result.toBool())
                startDetached(deleteFlow(self, number), "delete");
        },
        true);
}

void DocumentRegisterScreen::printSelected()
{
    // with no document selected, the controller says so
    startDetached(m_c->proses_print(), "print");
}

void DocumentRegisterScreen::openExport()
{
    QPointer<DocumentRegisterScreen> self(this);
    showAnimatedDialog_withCallBack(
        this, new ModeExport(1),
        [self](const QVariant &result) {
            if (!self)
                return;
            const int choice = result.toInt();
            if (choice == 1)
                startDetached(self->m_c->proses_export_detail(), "export");
            else if (choice == 2)
                startDetached(self->m_c->proses_export(), "export");
        },
        true);
}
