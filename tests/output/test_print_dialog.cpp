#include "invoice/invoice_order_penjualan.h"
#include "output_fixture.h"
#include "view/base_widget/print_dialog_service.h"

#include "output/page_flow.h"

#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

// The application's print service: the dialog is always shown, and
// cancelling it completes the print with false.
class TestPrintDialog : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { services::setPrintService(nullptr); }

    void cancelledDialogPrintsNothing()
    {
        fixture::reset();
        services::setPrintService(&PrintDialogService::instance());
        QString shownTitle;
        bool painted = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            if (auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget())) {
                shownTitle = dialog->printer()->docName();
                dialog->reject();
            }
        });
        poll.start(10);
        PagePainter paint = [&](QPagedPaintDevice &, QPainter &) { painted = true; };
        const bool printed = await(services::printService().print("Document", output::a4Layout(), paint));
        QCOMPARE(printed, false);
        QCOMPARE(shownTitle, QString("Document"));
        QVERIFY(!painted);

        // and through the invoice, without any toast
        QCOMPARE(await(InvoiceOrderPenjualan::proses_print({{"no_bukti", "SO-1"}}, {})), false);
        QVERIFY(TestEnv::get().notifier.toasts.isEmpty());
    }

    // an accepted dialog: the pages are painted off the UI thread, and what
    // they show reaches the printer (here a PDF file)
    void acceptedDialogPaintsOffTheUiThread()
    {
        fixture::reset();
        services::setPrintService(&PrintDialogService::instance());
        QTemporaryDir dir;
        const QString path = dir.filePath("printed.pdf");
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            if (auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget())) {
                // the dialog takes the file from its own field when accepted
                for (QLineEdit *edit : dialog->findChildren<QLineEdit *>())
                    if (edit->objectName() == "filename")
                        edit->setText(path);
                dialog->accept();
            }
        });
        poll.start(10);
        QThread *paintedOn = nullptr;
        PagePainter paint = [&](QPagedPaintDevice &device, QPainter &painter) {
            paintedOn = QThread::currentThread();
            output::PageFlow flow(device, painter);
            flow.text("Halaman dicetak", output::pdfFont(12), Qt::AlignLeft);
        };
        const bool printed = await(services::printService().print("Document", output::a4Layout(), paint));
        QVERIFY(printed);
        QVERIFY(paintedOn && paintedOn != QThread::currentThread());
        QVERIFY(readers::pdfText(path).contains("Halaman dicetak"));
    }
};

PEMBELIAN_TEST_MAIN(TestPrintDialog)
#include "test_print_dialog.moc"
