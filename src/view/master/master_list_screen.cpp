#include "view/master/master_list_screen.h"
#include "config/animated_dialog.h"
#include "config/on_hover_button.h"
#include "config/theme.h"
#include "controller/master_data_controller.h"
#include "core/task_util.h"
#include "view/base_widget/notif_hapus.h"
#include "view/common/bind_text.h"
#include "view/common/navigator.h"
#include "view/master/master_card_delegate.h"
#include "view/master/master_icons.h"
#include "view/master/master_list_model.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>

using namespace Qt::StringLiterals;

namespace {
// The header row, drawn on the same columns as the cards below it.
class MasterHeader : public QWidget
{
public:
    MasterHeader(QStringList titles, QList<int> weights, QWidget *parent)
        : QWidget(parent), m_titles(std::move(titles)), m_weights(std::move(weights))
    {
        setFixedHeight(40);
    }
    int rightReserve = 0;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        QFont f = font();
        f.setBold(true);
        p.setFont(f);
        p.setPen(palette::text);
        const QRect area =
            MasterCardDelegate::cardRect(rect().adjusted(0, 0, -rightReserve, 0)).adjusted(12, 0, -12, 0);
        const QList<QRect> cols = masterColumns(area, m_weights);
        for (int i = 0; i < m_titles.size() && i < cols.size(); ++i)
            p.drawText(cols.at(i).adjusted(0, 0, -6, 0), Qt::AlignVCenter | Qt::AlignLeft, m_titles.at(i));
    }

private:
    QStringList m_titles;
    QList<int> m_weights;
};

QPushButton *footerButton(const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setFlat(true);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}
} // namespace

MasterListScreen::MasterListScreen(MasterDataController *controller, MasterListSpec spec)
    : Screen(spec.title), m_controller(controller), m_spec(std::move(spec))
{
    setTitleSeparator(true);
    // "Tambah Baru" in the app bar
    m_add = new QPushButton(master_icons::add(), u"Tambah Baru"_s);
    m_add->setObjectName(u"tambahBaru"_s);
    m_add->setIconSize(QSize(22, 22));
    m_add->setCursor(Qt::PointingHandCursor);
    m_add->setStyleSheet(u"QPushButton { background: transparent; color: white; font-weight: bold; }"_s);
    appBarActions()->addWidget(new OnHoverButton(m_add, appBar()));
    connect(m_add, &QPushButton::clicked, this, [this] {
        if (Navigator *n = navigator())
            n->push(m_spec.makeForm(false, Row()));
    });

    QVBoxLayout *body = bodyLayout();
    body->setContentsMargins(16, 12, 16, 0);
    body->setSpacing(8);

    // search box: image, thin rule, field
    auto *searchBox = new QFrame(this);
    searchBox->setObjectName(u"searchBox"_s);
    searchBox->setStyleSheet(
        u"QFrame#searchBox { background: white; border: 1px solid #BFBFBF; border-radius: 20px; }"
        "QLineEdit { border: none; background: transparent; }"_s);
    searchBox->setFixedHeight(42);
    auto *sl = new QHBoxLayout(searchBox);
    sl->setContentsMargins(14, 2, 14, 2);
    auto *searchIcon = new QLabel(searchBox);
    searchIcon->setPixmap(master_icons::search().pixmap(20, 20));
    sl->addWidget(searchIcon);
    auto *rule = new QFrame(searchBox);
    rule->setFixedSize(1, 24);
    rule->setStyleSheet(u"background: #BFBFBF; border: none;"_s);
    sl->addWidget(rule);
    m_search = new QLineEdit(searchBox);
    m_search->setPlaceholderText(u"Cari Disini"_s);
    m_search->setAccessibleName(m_search->placeholderText());
    bindText(m_search, &m_controller->searchController);
    connect(m_search, &QLineEdit::textEdited, this,
            [c = m_controller](const QString &t) { startDetached(c->search(t), "search"); });
    sl->addWidget(m_search, 1);
    body->addWidget(searchBox);

    QStringList titles{m_spec.numberHeader};
    titles += m_spec.headers;
    auto *header = new MasterHeader(titles, m_spec.weights, this);
    body->addWidget(header);

    // rows: the list, or "Tidak ada data"
    m_rowsArea = new QStackedWidget(this);
    auto *rowsArea = m_rowsArea;
    m_model = new MasterRowsModel(m_controller, m_spec.keys, this);
    m_list = new CardListView(rowsArea);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setMouseTracking(true);
    m_list->viewport()->installEventFilter(this);
    m_delegate = new MasterCardDelegate(m_spec.weights, m_list);
    m_list->setItemDelegate(m_delegate);
    m_list->setModel(m_model);
    // the header keeps over its columns whether or not the scroll bar shows
    connect(m_list->verticalScrollBar(), &QScrollBar::rangeChanged, header, [this, header](int min, int max) {
        header->rightReserve = max > min ? m_list->verticalScrollBar()->sizeHint().width() : 0;
        header->update();
    });
    connect(m_delegate, &MasterCardDelegate::editClicked, this, &MasterListScreen::openEdit);
    connect(m_delegate, &MasterCardDelegate::deleteClicked, this, &MasterListScreen::confirmDelete);
    // a tap on a card or Enter selects it; F2 and Delete do what its icons do
    auto select = [c = m_controller](int row) { c->setSelectedIndex(row); };
    connect(m_delegate, &MasterCardDelegate::cardClicked, this, select);
    connect(m_list, &CardListView::chosen, this, select);
    connect(m_list, &CardListView::editRequested, this, &MasterListScreen::openEdit);
    connect(m_list, &CardListView::deleteRequested, this, &MasterListScreen::confirmDelete);
    m_empty = new QLabel(u"Tidak ada data"_s, rowsArea);
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setStyleSheet(u"color: #BFBFBF; font-size: 16px;"_s);
    rowsArea->addWidget(m_empty);
    rowsArea->addWidget(m_list);
    // the screen opens at its list (a reader hears it named after the title)
    setFirstFocus(m_list);
    body->addWidget(rowsArea, 1);

    // footer: showing text, page size, then Previous / page / Next at the right end
    auto *footer = new QFrame(this);
    footer->setObjectName(u"pagingFooter"_s);
    footer->setStyleSheet(u"QFrame#pagingFooter { background: white; border-top: 1px solid #E0E0E0; }"_s);
    footer->setFixedHeight(56);
    auto *fl = new QHBoxLayout(footer);
    fl->setContentsMargins(16, 8, 16, 8);
    m_showing = new QLabel(footer);
    fl->addWidget(m_showing);
    fl->addSpacing(12);
    m_pageSize = new QComboBox(footer);
    m_pageSize->setMinimumWidth(90);
    fl->addWidget(m_pageSize);
    fl->addStretch(1);
    m_previous = footerButton(u"Previous"_s, footer);
    fl->addWidget(m_previous);
    m_page = new QLineEdit(footer);
    m_page->setFixedSize(70, 35);
    m_page->setAlignment(Qt::AlignCenter);
    m_page->setPlaceholderText(u"1"_s);
    m_page->setAccessibleName(u"Halaman"_s);
    m_page->setStyleSheet(u"QLineEdit { border: none; background: transparent; }"_s);
    bindText(m_page, &m_controller->c_page);
    fl->addWidget(m_page);
    m_next = footerButton(u"Next"_s, footer);
    fl->addWidget(m_next);
    // the footer spans the window, under the body's margins
    layout()->addWidget(footer);

    connect(m_previous, &QPushButton::clicked, this,
            [c = m_controller] { startDetached(c->previousPage(), "previous page"); });
    connect(m_next, &QPushButton::clicked, this,
            [c = m_controller] { startDetached(c->nextPage(), "next page"); });
    connect(m_page, &QLineEdit::returnPressed, this,
            [this] { startDetached(m_controller->submitPage(m_page->text()), "page number"); });
    connect(m_pageSize, &QComboBox::activated, this, [this](int i) {
        startDetached(m_controller->setPageSize(m_pageSize->itemData(i).toInt()), "page size");
    });

    connect(m_controller, &Controller::changed, this, &MasterListScreen::refresh);
    refresh();
}

void MasterListScreen::onStart()
{
    startDetached(m_controller->initData(), "opening a master list");
}

bool MasterListScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list->viewport() && event->type() == QEvent::Leave)
        m_delegate->clearHover();
    return Screen::eventFilter(watched, event);
}

void MasterListScreen::setEnabledLook(QPushButton *b, bool active)
{
    b->setStyleSheet(active ? u"QPushButton { color: black; background: transparent; }"_s
                            : u"QPushButton { color: #BFBFBF; background: transparent; }"_s);
}

void MasterListScreen::refresh()
{
    const MasterDataController *c = m_controller;
    m_model->refresh();
    m_list->setSelectedRow(c->selectedIndex().value_or(-1));
    const bool empty = c->list().isEmpty();
    // "Tidak ada data" only when the server said so; a failed load says "Error"
    m_rowsArea->setCurrentWidget(empty && !c->loadFailed() ? static_cast<QWidget *>(m_empty) : m_list);
    m_showing->setVisible(!empty);
    // a single page size is no choice
    m_pageSize->setVisible(!empty && c->limitItems.size() > 1);
    m_showing->setText(c->footerText());

    QSignalBlocker block(m_pageSize);
    if (m_pageSize->count() != c->limitItems.size()) {
        m_pageSize->clear();
        for (const PageSize &s : c->limitItems)
            m_pageSize->addItem(s.label, s.value);
    }
    m_pageSize->setCurrentIndex(m_pageSize->findData(c->limit));
    setEnabledLook(m_previous, c->canPrevious());
    setEnabledLook(m_next, c->canNext());
}

void MasterListScreen::openEdit(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    if (Navigator *n = navigator())
        n->push(m_spec.makeForm(true, m_model->rowAt(row)));
}

void MasterListScreen::confirmDelete(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    // the row itself, as tapped: a list that changes meanwhile does not move the delete
    const Row tapped = m_model->rowAt(row);
    showAnimatedDialog_withCallBack(
        this, new NotifHapus(m_model->cellText(row, 0)),
        [c = m_controller, tapped](const QVariant &answer) {
            if (answer.toBool())
                startDetached(c->hapus_akun(tapped), "delete");
        },
        true);
}
