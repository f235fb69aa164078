#pragma once
#include <QCoroTask>
#include <QString>
#include <optional>

class model_satuan
{
public:
    // An empty check: completes at once with no value, so callers never act on it.
    QCoro::Task<std::optional<bool>> cek_data_satuan(QString satuan)
    {
        Q_UNUSED(satuan);
        co_return std::nullopt;
    }
};
