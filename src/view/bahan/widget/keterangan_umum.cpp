#include "view/bahan/widget/keterangan_umum.h"
#include "controller/bahan_controller.h"
#include "view/master/master_tabs.h"

using namespace Qt::StringLiterals;

QWidget *KeteranganUmum(BahanController *controller)
{
    return masterTabPage(controller, master_tabs::itemGeneral(u"Bahan"_s, u"KD_BHN"_s, u"NA_BHN"_s));
}
