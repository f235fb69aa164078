#include "view/brg/widget/keterangan_umum.h"
#include "controller/brg_controller.h"
#include "view/master/master_tabs.h"

using namespace Qt::StringLiterals;

QWidget *KeteranganUmum(BrgController *controller)
{
    return masterTabPage(controller, master_tabs::itemGeneral(u"Barang"_s, u"KD_BRG"_s, u"NA_BRG"_s));
}
