#include "view/laporan/laporan_screen.h"
#include "config/animated_dialog.h"
#include "config/on_hover_button.h"
#include "controller/laporan_controller.h"
#include "core/task_util.h"
#include "view/common/accessible.h"
#include "view/document/filter_tanggal.h"
#include "view/document/icons.h"
#include "view/laporan/my_data.h"
#include "view/widget/paginated_table.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {
// a child of the date box that lets taps through to the box
template <class W> W *passive(W *w)
{
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    return w;
}
} // namespace

LaporanScreen::LaporanScreen(LaporanController *controller)
    : Screen(controller->kind().title), m_controller(controller)
{
    setTitleSeparator(true);
    setAppBarLight();
    m_export = appBarAction(u"Export"_s, u"ic_download"_s, appBar(), true);
    m_print = appBarAction(u"Cetak"_s, u"ic_print"_s, appBar(), true);
    appBarActions()->addWidget(new OnHoverButton(m_export, appBar()));
    appBarActions()->addWidget(new OnHoverButton(m_print, appBar()));
    connect(m_print, &QToolButton::clicked, this, &LaporanScreen::print);

    bodyLayout()->setContentsMargins(16, 16, 16, 8);
    m_date = new QPushButton(body());
    m_date->setObjectName(u"reportDateBox"_s);
    m_date->setCursor(Qt::PointingHandCursor);
    m_date->setFixedHeight(48);
    m_date->setStyleSheet(u"QPushButton#reportDateBox { border: 1px solid #BFBFBF; border-radius: 10px;"
                          " background: white; }"_s);
    auto *dl = new QHBoxLayout(m_date);
    dl->setContentsMargins(12, 4, 12, 4);
    auto *icon = passive(new QLabel(m_date));
    icon->setPixmap(docIcon(u"ic_tanggal"_s).pixmap(20, 20));
    dl->addWidget(icon);
    auto *rule = passive(new QFrame(m_date));
    rule->setFixedSize(1, 24);
    rule->setStyleSheet(u"background: #BFBFBF; border: none;"_s);
    dl->addWidget(rule);
    m_dateLabel = passive(new QLabel(m_date));
    m_dateLabel->setObjectName(u"reportDateLabel"_s);
    dl->addWidget(m_dateLabel, 1);
    connect(m_date, &QPushButton::clicked, this, &LaporanScreen::openFilter);
    bodyLayout()->addWidget(m_date);
    bodyLayout()->addSpacing(8);

    m_stack = new QStackedWidget(body());
    auto *empty = new QLabel(u"Tidak ada data"_s, m_stack);
    empty->setAlignment(Qt::AlignCenter);
    empty->setStyleSheet(u"color: grey; font-size: 16px;"_s);
    m_stack->addWidget(empty);

    auto *scroll = new QScrollArea(m_stack);
    scroll->setFrameShape(QFrame::NoFrame);
    // no Tab stop of its own: Tab goes to the table in it
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *card = new QWidget(scroll);
    card->setObjectName(u"reportCard"_s);
    card->setStyleSheet(u"QWidget#reportCard { background: white; }"_s);
    auto *cl = new QVBoxLayout(card);
    cl->setContentsMargins(10, 0, 10, 0);
    m_table = new PaginatedTable(kRowsPerPage, card);
    m_table->view()->setAccessibleName(title());
    cl->addWidget(m_table);
    cl->addStretch(1);
    scroll->setWidget(card);
    m_stack->addWidget(scroll);
    bodyLayout()->addWidget(m_stack, 1);

    connect(m_controller, &Controller::changed, this, &LaporanScreen::refresh);
    refresh();
}

MyData *LaporanScreen::tableSource() const
{
    return qobject_cast<MyData *>(m_table->source());
}

bool LaporanScreen::showsEmpty() const
{
    return m_stack->currentIndex() == 0;
}

void LaporanScreen::onStart()
{
    startDetached(m_controller->initData(), "report load");
    // the date box shows today at once; the rows follow with the reply
    refresh();
}

void LaporanScreen::refresh()
{
    m_dateLabel->setText(m_controller->label);
    m_date->setAccessibleName(dateButtonName(m_controller->label));
    if (m_controller->data_list().isEmpty()) {
        // "Tidak ada data" only when the server said so; a failed load said "Error"
        m_stack->setCurrentIndex(m_controller->loadFailed() ? 1 : 0);
        m_table->setSource(nullptr, true);
        m_shownVersion = m_controller->dataVersion();
        return;
    }
    // new rows start at their first page; any other rebuild keeps the page
    const bool newRows = m_controller->dataVersion() != m_shownVersion;
    m_shownVersion = m_controller->dataVersion();
    m_table->setSource(new MyData(m_controller->kind(), m_controller->data_list()), newRows);
    m_stack->setCurrentIndex(1);
}

void LaporanScreen::openFilter()
{
    LaporanController *c = m_controller;
    FilterTanggal::Binding binding{
        .controller = c,
        .state = c->filter_tanggalController,
        .onSelectionChanged = [c](const DateSelection &s) { c->onSelectionChanged(s); },
        .rangeComplete = [c] { return c->rangeValid; },
    };
    showAnimatedDialog_withCallBack(
        this, new FilterTanggal(binding),
        [c](const QVariant &result) {
            if (!result.toBool())
                return;
            // "OK" with a complete range: one load, for the newest range
            startDetached(c->select_data(), "report load");
            c->notifyListeners();
        },
        true);
}

void LaporanScreen::print()
{
    startDetached(m_controller->proses_export(), "report print");
}
