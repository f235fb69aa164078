#include "config/animated_dialog.h"
#include "config/animated_transform.h"
#include "config/on_hover_button.h"
#include "config/theme.h"
#include "support/screen_harness.h"
#include "support/screen_pixels.h"
#include "support/test_env.h"
#include "view/base_widget/mode_export.h"
#include "view/base_widget/notif_hapus.h"
#include "view/base_widget/save_success.h"
#include "view/base_widget/toast.h"
#include "view/pobahan/data_pobahan_screen.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringListModel>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <QWindow>
#include <cmath>
#include <numbers>

namespace {
QPushButton *buttonNamed(QWidget *root, const QString &text)
{
    for (auto *b : root->findChildren<QPushButton *>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// "hapus", "success" or "export"
DialogContent *makeDialog(const QString &kind)
{
    if (kind == "hapus")
        return new NotifHapus();
    if (kind == "success")
        return new SaveSuccess("Success !!", "Berhasil menyimpan Kas Masuk ...!!");
    return new ModeExport(1);
}
} // namespace

class TestNotifications : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> window;

    // Opens the dialog with the flip, waits until it has entered, clicks the
    // barrier (which does not close it), then clicks `target`.
    void answer(DialogContent *dialog, const std::function<QWidget *(DialogContent *)> &target, QVariant &got,
                int &calls)
    {
        showAnimatedDialog_withCallBack(window.get(), dialog, [&got, &calls](const QVariant &v) {
            got = v;
            ++calls;
        }, true);
        QPointer<DialogBarrier> barrier = DialogBarrier::of(dialog);
        QVERIFY(barrier);
        QVERIFY(barrier->rotates());
        // the flip starts turned away and invisible
        auto *effect = qobject_cast<TransformEffect *>(dialog->graphicsEffect());
        QVERIFY(effect && effect->isEnabled());
        QCOMPARE(effect->opacity(), 0.0);
        QTRY_VERIFY_WITH_TIMEOUT(barrier->isSettled(), 2000);
        // settled, it draws without any effect: a list or calendar inside it repaints from itself
        QVERIFY(!dialog->graphicsEffect());
        QTest::mouseClick(barrier, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(calls, 0);
        QVERIFY(!barrier->isClosing());
        QWidget *t = target(dialog);
        QVERIFY(t);
        QTest::mouseClick(t, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!barrier, 2000);
    }

private slots:
    void init()
    {
        window = std::make_unique<QWidget>();
        window->resize(1280, 800);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup() { window.reset(); }

    void flipFollowsProgress_data()
    {
        QTest::addColumn<double>("p");
        QTest::addColumn<double>("angle");
        QTest::addColumn<double>("opacity");
        const double pi = std::numbers::pi;
        QTest::newRow("start: back side, invisible") << 0.0 << pi << 0.0;
        QTest::newRow("first quarter still invisible") << 0.25 << 1.25 * pi << 0.0;
        QTest::newRow("just before half") << 0.499 << 1.499 * pi << 0.0;
        QTest::newRow("half: edge-on, fade begins") << 0.5 << 1.5 * pi << 0.0;
        QTest::newRow("end: facing, opaque") << 1.0 << 2.0 * pi << 1.0;
    }
    void flipFollowsProgress()
    {
        QFETCH(double, p);
        QFETCH(double, angle);
        QFETCH(double, opacity);
        QVERIFY(std::abs(dialog_transition::flipAngle(p) - angle) < 1e-9);
        QVERIFY(std::abs(dialog_transition::flipOpacity(p) - opacity) < 1e-9);
    }

    void flipOpacityRisesElasticallyAndIsCapped()
    {
        // the elastic curve overshoots; the opacity never goes past 1 or below 0
        bool reachedOne = false;
        for (int i = 50; i <= 100; ++i) {
            const double o = dialog_transition::flipOpacity(i / 100.0);
            QVERIFY2(o >= 0.0 && o <= 1.0, qPrintable(QString::number(i)));
            reachedOne = reachedOne || o == 1.0;
        }
        QVERIFY(reachedOne);
        QVERIFY(dialog_transition::elasticOut(0.15) > 1.2); // the raw curve does overshoot
        QVERIFY(dialog_transition::flipOpacity(0.6) > 0.5); // most of the rise comes early
    }

    void flipTurnsAboutTheLeftEdgeInPerspective()
    {
        using namespace dialog_transition;
        const double pi = std::numbers::pi;
        // facing the user: nothing moves
        QCOMPARE(flipTransform(2 * pi).map(QPointF(400, 300)), QPointF(400, 300));
        // the left edge is the axis at every angle
        for (double a : {1.5 * pi, 1.75 * pi, 2 * pi})
            QCOMPARE(flipTransform(a).map(QPointF(0, 300)), QPointF(0, 300));
        // edge-on at half way
        QVERIFY(std::abs(flipTransform(1.5 * pi).map(QPointF(400, 0)).x()) < 1e-9);
        // at 3/4 the far edge is foreshortened beyond the plain cosine, and shrinks vertically
        const QPointF far = flipTransform(1.75 * pi).map(QPointF(400, 300));
        const double w = 1 + kPerspective * 400 * std::sin(pi / 4);
        QVERIFY(std::abs(far.x() - 400 * std::cos(pi / 4) / w) < 1e-6);
        QVERIFY(std::abs(far.y() - 300 / w) < 1e-6);
        // the scale-fade keeps the centre in place
        QCOMPARE(scaleAboutCentre(0.5, QSizeF(400, 300)).map(QPointF(200, 150)), QPointF(200, 150));
        QCOMPARE(scaleAboutCentre(0.5, QSizeF(400, 300)).map(QPointF(0, 0)), QPointF(100, 75));
    }

    void dialogsAnswerByTheirButtons_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QVariant>("result");
        QTest::newRow("NotifHapus Tidak") << "hapus" << "Tidak" << QVariant(false);
        QTest::newRow("NotifHapus Iya") << "hapus" << "Iya" << QVariant(true);
        QTest::newRow("SaveSuccess Tambah Baru") << "success" << "Tambah Baru" << QVariant(true);
        QTest::newRow("SaveSuccess Selesai") << "success" << "Selesai" << QVariant(false);
        QTest::newRow("ModeExport Semua") << "export" << "Export Semua Transaksi" << QVariant(2);
        QTest::newRow("ModeExport per Transaksi") << "export" << "Export per Transaksi" << QVariant(1);
        QTest::newRow("ModeExport by Customer") << "export" << "Export by Customer" << QVariant(3);
    }
    void dialogsAnswerByTheirButtons()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, button);
        QFETCH(QVariant, result);
        DialogContent *d = makeDialog(dialog);
        int calls = 0;
        QVariant got;
        answer(d, [button](DialogContent *c) -> QWidget * {
            if (auto *m = qobject_cast<ModeExport *>(c))
                return m->tile(button);
            return buttonNamed(c, button);
        }, got, calls);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(got, result);
        QCOMPARE(calls, 1);
    }

    // A reader hears each dialog by its role and name; the keyboard starts at
    // its safe answer, which Escape gives (the export choice, which has none,
    // starts at its first choice and Escape closes it with no value)
    void dialogsAreSaidAndEscapeGivesTheSafeAnswer_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<QVariant>("escape"); // invalid: Escape closes with no value
        QTest::newRow("NotifHapus") << "hapus" << int(QAccessible::Dialog)
                                    << "KONFIRMASI, Apakah anda yakin ingin menghapus data ?"
                                    << "Tidak" << QVariant(false);
        QTest::newRow("SaveSuccess") << "success" << int(QAccessible::AlertMessage)
                                     << "Success !!, Berhasil menyimpan Kas Masuk ...!!"
                                     << "Selesai" << QVariant(false);
        QTest::newRow("ModeExport") << "export" << int(QAccessible::Dialog) << "EXPORT DATA"
                                    << "Export Semua Transaksi" << QVariant();
    }
    void dialogsAreSaidAndEscapeGivesTheSafeAnswer()
    {
        QFETCH(QString, dialog);
        QFETCH(int, role);
        QFETCH(QString, name);
        QFETCH(QString, focused);
        QFETCH(QVariant, escape);
        DialogContent *d = makeDialog(dialog);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(d);
        QVERIFY(iface);
        QCOMPARE(int(iface->role()), role);
        QCOMPARE(iface->text(QAccessible::Name), name);
        int calls = 0;
        QVariant got;
        showAnimatedDialog_withCallBack(
            window.get(), d,
            [&](const QVariant &v) {
                got = v;
                ++calls;
            },
            true);
        QPointer<DialogBarrier> barrier = DialogBarrier::of(d);
        QVERIFY(barrier);
        QTRY_VERIFY_WITH_TIMEOUT(barrier->isSettled(), 2000);
        auto *m = qobject_cast<ModeExport *>(d);
        QCOMPARE(QApplication::focusWidget(), m ? m->tile(focused) : buttonNamed(d, focused));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!barrier, 2000);
        QCOMPARE(calls, escape.isValid() ? 1 : 0);
        QCOMPARE(got, escape);
    }

    // The export choice of a register by keys: Space on "Export" opens a
    // dialog named by its heading, at its first choice, each choice named
    // and reached by Tab; Escape closes it with nothing exported (no file
    // written or opened, no banner), where Enter on a choice does export
    void exportChoiceClosesByEscapeWithNothingWritten()
    {
        ScreenHarness h(1);
        h.server.on("tampil_po_bahan", FakeServer::Answer::rows(Rows{orderRow("DOC-1"), orderRow("DOC-2")}));
        auto *s = h.push(new DataPobahanScreen);
        QTRY_COMPARE(s->model()->rowCount(), 2);
        // a document chosen: either choice that exports would write
        clickCard(s, 1, CardDelegate::Part::Card);
        const QDir documents(services::documentsFolder().path());
        const QStringList before = documents.entryList(QDir::Files);
        TestEnv::get().notifier.clear();
        TestEnv::get().opener.opened.clear();
        const auto open = [&]() -> ModeExport * {
            s->exportButton()->setFocus(Qt::TabFocusReason);
            QTest::keyClick(s->exportButton(), Qt::Key_Space);
            auto *choice = h.dialog<ModeExport>();
            if (choice && !QTest::qWaitFor([choice] { return DialogBarrier::of(choice)->isSettled(); }, 2000))
                return nullptr;
            return choice;
        };
        ModeExport *choice = open();
        QVERIFY(choice);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(choice);
        QCOMPARE(iface->role(), QAccessible::Dialog);
        QCOMPARE(iface->text(QAccessible::Name), QString("EXPORT DATA"));
        QCOMPARE(QApplication::focusWidget(), choice->tile("Export Semua Transaksi"));
        for (const char *label : {"Export per Transaksi", "Export by Customer", "Export Semua Transaksi"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), choice->tile(label));
            QCOMPARE(QAccessible::queryAccessibleInterface(choice->tile(label))->text(QAccessible::Name),
                     QString(label));
        }
        QPointer<DialogBarrier> barrier = DialogBarrier::of(choice);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!barrier, 2000);
        QTRY_COMPARE(QApplication::focusWidget(), s->exportButton());
        QCoreApplication::processEvents();
        QVERIFY(TestEnv::get().opener.opened.isEmpty());
        QVERIFY(TestEnv::get().notifier.toasts.isEmpty());
        QCOMPARE(documents.entryList(QDir::Files), before);

        // Enter on the first choice exports: what Escape left undone shows here
        choice = open();
        QVERIFY(choice);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(TestEnv::get().opener.opened.size(), 1);
        QVERIFY(documents.entryList(QDir::Files) != before);
    }

    void dialogLayouts()
    {
        NotifHapus h;
        QCOMPARE(h.sizeHint(), QSize(400, 300));
        QCOMPARE(h.heading()->text(), QString("KONFIRMASI"));
        QCOMPARE(h.heading()->font().pixelSize(), 16);
        QCOMPARE(h.buttons().size(), 2);
        QCOMPARE(h.buttons()[0]->text(), QString("Tidak"));
        QVERIFY(h.buttons()[1]->styleSheet().contains(palette::green.name(QColor::HexArgb)));
        SaveSuccess s("Success !!", "Berhasil");
        QCOMPARE(s.heading()->text(), QString("Success !!"));
        QVERIFY(s.buttons()[1]->styleSheet().contains(palette::lightBlue.name(QColor::HexArgb)));
        ModeExport m(1);
        QCOMPARE(m.sizeHint().width(), 400);
        QVERIFY(m.sizeHint().height() < 400); // as high as its three tiles
        for (const char *label : {"Export Semua Transaksi", "Export per Transaksi", "Export by Customer"})
            QVERIFY2(m.tile(label), label);
    }

    // Once entered, a dialog shows on screen as it paints itself, the parts
    // that fill themselves (a list view) and rows that came during the entry
    // included, with either transition.
    void settledDialogsArePainted_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<bool>("rotate");
        QTest::newRow("NotifHapus") << "hapus" << true;
        QTest::newRow("SaveSuccess") << "success" << true;
        QTest::newRow("ModeExport") << "export" << true;
        QTest::newRow("list, flipped") << "list" << true;
        QTest::newRow("list, scaled") << "list" << false;
    }
    void settledDialogsArePainted()
    {
        QFETCH(QString, dialog);
        QFETCH(bool, rotate);
        DialogContent *d = nullptr;
        QStringListModel *rows = nullptr;
        if (dialog == "hapus") {
            d = new NotifHapus();
        } else if (dialog == "success") {
            d = new SaveSuccess("Success !!", "Berhasil menyimpan Kas Masuk ...!!");
        } else if (dialog == "export") {
            d = new ModeExport(1);
        } else {
            d = new DialogContent();
            d->setFixedSize(500, 400);
            d->setAutoFillBackground(true);
            auto *layout = new QVBoxLayout(d);
            auto *view = new QListView(d);
            rows = new QStringListModel(view);
            view->setModel(rows);
            layout->addWidget(view);
        }
        showAnimatedDialog_withCallBack(window.get(), d, {}, rotate);
        QPointer<DialogBarrier> barrier = DialogBarrier::of(d);
        if (rows) {
            QTest::qWait(100);
            rows->setStringList({"CV Sumber Makmur", "PT Baja Prima", "UD Jaya"});
        }
        QTRY_VERIFY_WITH_TIMEOUT(barrier->isSettled(), 2000);
        // inside the rounded corners
        const QRect inner = d->rect().adjusted(12, 12, -12, -12);
        QTRY_VERIFY2_WITH_TIMEOUT(unpaintedShare(d, inner) < 0.002,
                                  qPrintable(QString("unpainted: %1").arg(unpaintedShare(d, inner))), 2000);
        d->done(QVariant());
        QTRY_VERIFY_WITH_TIMEOUT(!barrier, 2000);
    }

    void awaitedDialogGivesItsResultOnce()
    {
        auto *d = new NotifHapus();
        QCoro::Task<QVariant> task = showDialogAndWait(window.get(), d, true);
        QTRY_VERIFY(DialogBarrier::of(d)->isSettled());
        QTest::mouseClick(buttonNamed(d, "Iya"), Qt::LeftButton);
        const QVariant got = await(std::move(task));
        QCOMPARE(got, QVariant(true));
    }

    void secondClickWhileClosingIsIgnored()
    {
        int calls = 0;
        auto *d = new NotifHapus();
        showAnimatedDialog_withCallBack(window.get(), d, [&calls](const QVariant &) { ++calls; }, false);
        QPointer<DialogBarrier> b = DialogBarrier::of(d);
        QTRY_VERIFY(b->isSettled());
        d->done(true);
        d->done(false);
        QTRY_VERIFY(!b);
        QCOMPARE(calls, 1);
    }

    void overlayBlocksKeyboardAndMouseUntilClosed()
    {
        NotificationLayer layer(window.get());
        auto *button = new QPushButton("Simpan", window.get());
        button->setGeometry(20, 20, 100, 30);
        button->show();
        button->setFocus();
        QSignalSpy clicked(button, &QPushButton::clicked);

        layer.showLoading();
        layer.showLoading();
        QVERIFY(layer.overlay()->isVisible());
        QCOMPARE(layer.overlay()->geometry(), window->rect());
        QTest::keyClick(button, Qt::Key_Space);
        QTest::keyClick(button, Qt::Key_Return);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(clicked.count(), 0);

        layer.closeAllLoading(); // one close removes both shows
        QVERIFY(!layer.isLoading());
        QVERIFY(!layer.overlay()->isVisible());
        QTest::keyClick(button, Qt::Key_Space);
        QCOMPARE(clicked.count(), 1);
        layer.closeAllLoading(); // closing when none is shown is harmless
        QVERIFY(!layer.isLoading());
    }

    void bannersAreColouredAndTimed()
    {
        NotificationLayer layer(window.get());
        layer.toast("Success !", "Data tersimpan", true);
        layer.toast("Peringatan", "", false);
        QList<ToastBanner *> banners = layer.banners();
        QCOMPARE(banners.size(), 2);
        ToastBanner *red = banners[0]; // the newest is first
        ToastBanner *green = banners[1];
        QCOMPARE(green->background(), QColor(0x1C, 0xAF, 0x82));
        QCOMPARE(red->background(), QColor(0xFF, 0x52, 0x52));
        QCOMPARE(green->title(), QString("Success !"));
        QCOMPARE(green->message(), QString("Data tersimpan"));
        QVERIFY(green->height() > 30 && red->height() > 30);
        QVERIFY(!green->geometry().intersects(red->geometry()));
        // a reader hears each as a notification of its title and text (an empty text left out)
        for (auto [banner, name] :
             {std::pair{green, "Success !, Data tersimpan"}, std::pair{red, "Peringatan"}}) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(banner);
            QCOMPARE(iface->role(), QAccessible::Notification);
            QCOMPARE(iface->text(QAccessible::Name), QString(name));
        }
        // the close button removes one at once; the other goes after 3 seconds
        QPointer<ToastBanner> r(red);
        QTest::mouseClick(red->closeButton(), Qt::LeftButton);
        QTRY_VERIFY(!r);
        QCOMPARE(layer.banners().size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(layer.banners().isEmpty(), ToastBanner::kDisplayMs + 1500);

        // a dialog opened afterwards stays below a new banner and the overlay
        layer.toast("Error", "gagal", false);
        layer.showLoading();
        showAnimatedDialog(window.get(), new NotifHapus());
        auto *barrier = window->findChild<DialogBarrier *>();
        QTRY_VERIFY(window->children().indexOf(barrier) < window->children().indexOf(layer.overlay()));
        QVERIFY(window->children().indexOf(layer.overlay()) < window->children().indexOf(layer.banners().first()));
        layer.closeAllLoading();
    }

    void bannerGoesWhenSwipedAside()
    {
        NotificationLayer layer(window.get());
        layer.toast("Success !", "geser", true);
        QPointer<ToastBanner> b(layer.banners().first());
        const QPoint home = b->pos();
        // through the window, as the pointer does
        QWindow *w = window->windowHandle();
        const QPoint at = b->pos() + QPoint(20, 10);
        // a short drag snaps back
        QTest::mousePress(w, Qt::LeftButton, {}, at);
        QTest::mouseMove(w, at + QPoint(20, 0));
        QTest::mouseRelease(w, Qt::LeftButton, {}, at + QPoint(20, 0));
        QCOMPARE(b->pos(), home);
        QTest::mousePress(w, Qt::LeftButton, {}, at);
        QTest::mouseMove(w, at + QPoint(100, 0));
        QCOMPARE(b->pos(), home + QPoint(100, 0));
        QTest::mouseRelease(w, Qt::LeftButton, {}, at + QPoint(200, 0));
        QTRY_VERIFY(!b);
    }

    // A banner over an action does not take the click meant for it: only its
    // close button takes clicks, also while the loading overlay is shown.
    void bannerLetsClicksThroughButForItsCloseButton()
    {
        NotificationLayer layer(window.get());
        auto *simpan = new QPushButton("Simpan", window.get());
        simpan->setGeometry(window->width() - 200, 10, 180, 60);
        simpan->show();
        QSignalSpy clicked(simpan, &QPushButton::clicked);
        layer.toast("Error", "Server menolak penyimpanan data", false);
        ToastBanner *b = layer.banners().first();
        QVERIFY(b->geometry().contains(simpan->geometry().center()));
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, simpan->geometry().center());
        QCOMPARE(clicked.count(), 1);
        QVERIFY(b->isVisible());

        layer.showLoading();
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, simpan->geometry().center());
        QCOMPARE(clicked.count(), 1);
        QPointer<ToastBanner> gone(b);
        const QPoint close = b->closeButton()->geometry().center();
        QVERIFY(b->geometry().contains(close));
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, close);
        QTRY_VERIFY(!gone);
        layer.closeAllLoading();
        QCOMPARE(clicked.count(), 1);
    }

    void toastGoesThroughTheNotifier()
    {
        auto &rec = TestEnv::get().notifier;
        rec.clear();
        Toast("Login Gagal !", "Username atau password tidak sesuai", false);
        QCOMPARE(rec.toasts.size(), 1);
        QCOMPARE(rec.lastToast().title, QString("Login Gagal !"));
        QVERIFY(!rec.lastToast().success);
    }

    void hoverGrowsAndReversesFromWhereItWas()
    {
        auto *child = new QPushButton("Kartu");
        child->setFixedSize(200, 100);
        OnHoverButton hover(child, window.get());
        hover.move(40, 40);
        hover.show();
        QSignalSpy clicked(child, &QPushButton::clicked);

        QEnterEvent enter(QPointF(5, 5), QPointF(45, 45), QPointF(45, 45));
        QApplication::sendEvent(&hover, &enter);
        QVERIFY(hover.hovered());
        QVariantAnimation *a = hover.animation();
        a->pause();
        a->setCurrentTime(OnHoverButton::kDurationMs / 2);
        QVERIFY(std::abs(hover.scale() - 1.05) < 1e-6);

        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&hover, &leave);
        QVERIFY(!hover.hovered());
        QVERIFY(std::abs(hover.scale() - 1.05) < 1e-6); // no jump
        QCOMPARE(a->endValue().toDouble(), 1.0);
        QTRY_COMPARE(hover.scale(), 1.0);

        QApplication::sendEvent(&hover, &enter);
        QTRY_COMPARE(hover.scale(), OnHoverButton::kHoverScale);
        QTest::mouseClick(child, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
    }
};

PEMBELIAN_TEST_MAIN(TestNotifications)
#include "test_notifications.moc"
