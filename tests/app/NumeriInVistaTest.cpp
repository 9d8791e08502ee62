// A number wider than its field reads from its first digit once the person leaves the
// field: the exit rule that rewrites it ("500000" -> "500000,00") must not leave the
// leading digits out of view, so 500000 never reads "00000,00". While the person is in
// the field, the caret stays where they type.
#include <QApplication>
#include <functional>

#include "einvoice/TfrmFattureXML.h"
#include "salesdocs/TfrmDDT.h"
#include "support/AppTest.h"
#include "support/CampoMostrato.h"
#include "tyres/TfrmRicevutePne.h"
#include "worksheets/TfrmLavoro.h"

namespace {

class NumeriInVistaTest : public AppTest {};

// Line 1's field of the invoice's goods section.
std::function<Edit *()> InFattura(Edit *LineaDocumento::*campo) {
  return [campo] {
    TfrmFattureXML &f = *forms().frmFattureXML;
    drive::activate(&f);
    f.btnSezioneBlu_03Click();
    return f.linea(1).*campo;
  };
}

TEST_F(NumeriInVistaTest, AFieldThePersonLeavesShowsItsNumberFromTheFirstDigit) {
  const struct {
    const char *campo;
    std::function<Edit *()> mostra;  // shows the field's form, section and page
    const char *digitato, *mostrato;
  } casi[] = {
      {"invoice: quantity", InFattura(&LineaDocumento::txtQuant), "500000", "500000,00"},
      {"invoice: unit price", InFattura(&LineaDocumento::txtPrezzoUni), "123456789012,5", "123456789012,50"},
      {"50-line transport document: quantity",
       [] {
         TfrmDDT &f = *forms().frmDDT;
         drive::activate(&f);
         f.btnBeniClick();
         return f.linea(1).txtQuant;
       },
       "450000", "450000,00"},
      {"work sheet: quantity",
       [] {
         TfrmLavoro &f = *forms().frmLavoro;
         drive::activate(&f);
         drive::click(f.btnDettagli);
         return f.txtQuant[0];
       },
       "100000", "100000,00"},
      {"tyre quote: quantity",
       [] {
         TfrmRicevutePne &f = *forms().frmRicevutePne;
         drive::activate(&f);
         f.mostraPagina(1);
         return f.linea(1).txtQuant;
       },
       "100000", "100000"},
  };
  for (const auto &c : casi) {
    SCOPED_TRACE(c.campo);
    Edit *campo = c.mostra();
    const CampoMostrato mostrato{campo};
    drive::focus(campo);
    campo->selectAll();
    drive::type(campo, QString::fromLatin1(c.digitato));
    EXPECT_EQ(campo->cursorPosition(), campo->text().size()) << "the caret stays where the person types";

    drive::press(campo, Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), campo);
    EXPECT_EQ(campo->text(), QString::fromLatin1(c.mostrato));
    ASSERT_FALSE(mostrato.intero()) << "the number must be wider than its field";
    EXPECT_TRUE(mostrato.inizio());
  }
}

}  // namespace
