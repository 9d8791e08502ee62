/*
 * The transport-data dialog of the 30-line DDT. Configurazione() describes seven fields and the
 * seven hidden labels of frmDDTBrevi they pair with under the tag "ddt". The constructor looks the
 * fields up by name and adds two "now" buttons, and Apri opens the dialog for an editor.
 */
#include "salesdocs/TfrmDatiTrasporto_PB.h"

#include "common/Clock.h"
#include "common/Dates.h"
#include "salesdocs/FormeDocumenti.h"
#include "salesdocs/TfrmDDTBrevi.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"

namespace {
ConfigBlocco Configurazione() {
  return {" Dati trasporto",
          {766, 363},
          {
              {"txtVettore", "Vettore:", {260, 70, 230, 30}, 50},
              {"txtDestinazione", "Destinazione merce:", {510, 70, 230, 30}, 50},
              {"txtCausale", "Causale del trasporto:", {260, 150, 230, 30}, 50},
              {"txtAspetto", "Aspetto esteriore dei beni:", {510, 150, 230, 30}, 50},
              {"txtOraPartenza", "Ora e data inizio trasporto:", {260, 230, 202, 30}, 50},
              {"txtOraConsegna", "Ora e data consegna:", {510, 230, 202, 30}, 50},
              {"txtPorto", "Porto:", {24, 230, 200, 30}, 30, CaseRule::None, {"Franco", "Assegnato"}},
          },
          {{{"ddt", "frmDDTBrevi", []() -> QWidget * { return formeDocumenti().frmDDTBrevi.form(); }},
            {"memVettore", "memDestinazione", "memCausale", "memAspetto", "memOraPartenza", "memOraConsegna",
             "memPorto"}}}};
}

// Reads the clock once, so hour and date come from the same instant; at 14:05 it gives "Ore 14:05
// del " followed by FormatDate of that day.
QString OraEData() {
  const QDateTime now = Clock::now();
  return QStringLiteral("Ore ") + now.toString(QStringLiteral("HH:mm")) + QStringLiteral(" del ") +
         FormatDate(now.date());
}
}  // namespace

// The names passed to edit() and campo() must match Configurazione(); txtPorto is null if that
// field is not a ComboEdit.
TfrmDatiTrasporto_PB::TfrmDatiTrasporto_PB(QWidget *owner)
    : DatiBloccoDialog(Configurazione(), owner),
      txtVettore(edit("txtVettore")),
      txtDestinazione(edit("txtDestinazione")),
      txtCausale(edit("txtCausale")),
      txtAspetto(edit("txtAspetto")),
      txtOraPartenza(edit("txtOraPartenza")),
      txtOraConsegna(edit("txtOraConsegna")),
      txtPorto(qobject_cast<ComboEdit *>(campo("txtPorto"))) {
  placePicture(this, "imgCamion", Pictures::emblem(QStringLiteral("DDT"), Pictures::kBlue, {150, 130}), {50, 60});
  // Each button sits 4 pixels right of its time field: txtOraPartenza ends at 260+202=462, so its
  // button is at 466; txtOraConsegna ends at 510+202=712, so its button is at 716.
  const auto ora = [this](const char *name, int x) {
    return place(new PictureButton(this, Pictures::emblem(QString::fromUtf8("▣"), Pictures::kBlue, {24, 24})), name,
                 QRect(x, 233, 24, 24));
  };
  impOraPartenza = ora("impOraPartenza", 466);
  impOraConsegna = ora("impOraConsegna", 716);
  connect(impOraPartenza, &QAbstractButton::clicked, this, &TfrmDatiTrasporto_PB::impOraPartenzaClick);
  connect(impOraConsegna, &QAbstractButton::clicked, this, &TfrmDatiTrasporto_PB::impOraConsegnaClick);
}

// Has the (editor, tag) opener signature the DDT family table expects.
void TfrmDatiTrasporto_PB::Apri(LineDocumentEditorTrenta &editor, const QString &tag) {
  DatiBloccoDialog::Apri<TfrmDatiTrasporto_PB>(&editor, tag);
}

void TfrmDatiTrasporto_PB::impOraPartenzaClick() { txtOraPartenza->setText(OraEData()); }
void TfrmDatiTrasporto_PB::impOraConsegnaClick() { txtOraConsegna->setText(OraEData()); }
