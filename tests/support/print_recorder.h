#pragma once
#include "output/page_flow.h"
#include "output/print_service.h"

#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <stdexcept>

// Stands in for the print dialog: records each job, answers accept or
// cancel, and on accept renders the job's pages into a PDF file.
class PrintRecorder : public PrintService
{
public:
    bool accept = true;
    QString failure; // when set, the job fails with this text

    int jobs = 0;
    QString jobName;
    QPageLayout layout;
    QString pdfPath; // the last accepted job's pages

    QCoro::Task<bool> print(QString name, QPageLayout pageLayout, PagePainter paint) override
    {
        ++jobs;
        jobName = name;
        layout = pageLayout;
        pdfPath.clear();
        if (!failure.isEmpty())
            throw std::runtime_error(failure.toStdString());
        if (!accept)
            co_return false;
        const QString path = m_dir.filePath(QStringLiteral("job%1.pdf").arg(jobs));
        {
            QPdfWriter writer(path);
            writer.setPageLayout(pageLayout);
            QPainter painter(&writer);
            paint(writer, painter);
        }
        pdfPath = path;
        co_return true;
    }

private:
    QTemporaryDir m_dir;
};
