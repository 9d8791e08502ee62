#include "ui/RegoleLinea.h"

#include "common/Text.h"
#include "ui/FieldTable.h"

namespace {
const QString kNonCalcolato = QStringLiteral("---");

// The three amounts a person types into a line.
struct ImportoLinea {
  Edit *ControlliLinea::*field;
  int capacity, decimals;
};
constexpr ImportoLinea kImporti[] = {
    {&ControlliLinea::quant, 8, 2}, {&ControlliLinea::prezzoUni, 15, 4}, {&ControlliLinea::percSconto, 8, 2}};
}  // namespace

void ImpostaListaSoloScelta(ComboEdit *lista) { lista->edit()->setKeyFilter(KeyFilter::SelezioneLista); }

void LineaNonCalcolata(const ControlliLinea &linea, QLabel *totale) {
  linea.imponibile->setText(QString());
  linea.prezzoTot->setText(QString());
  totale->setText(kNonCalcolato);
}

void ImpostaRegoleLinea(const ControlliLinea &linea, QLabel *totale, std::function<void()> apriNatura) {
  const auto nonCalcolata = [linea, totale] { LineaNonCalcolata(linea, totale); };
  for (const ImportoLinea &importo : kImporti) {
    Edit *field = linea.*importo.field;
    // No key filter on the field itself: pasted text is not filtered, and the line must
    // turn stale before the filter looks at the key.
    configureFieldRules({{field, importo.capacity, KeyFilter::Free, CaseRule::None, CaseTiming::AfterTypedChange,
                          false, nullptr, FixUpImporto(importo.decimals, QString(), QStringLiteral("0,00"))}});
    field->onKeyDown = [nonCalcolata](KeyEvent &key) {
      nonCalcolata();
      ApplicaFiltro(KeyFilter::Importi, key);
    };
    // A paste or cut through the field's menu, and a value written by code (the article
    // picker's price, a load), make the line stale as a key does; the field's own rounding
    // on leaving does not, since it only completes the value the person entered.
    field->onTyped = nonCalcolata;
    field->onSetByCode = nonCalcolata;
  }
  configureFieldRules({{linea.descBene, 250, KeyFilter::Vietati}});

  ImpostaListaSoloScelta(linea.percIva);
  const auto regolaAliquota = [linea, totale] {
    linea.prezzoTot->setText(QString());
    totale->setText(kNonCalcolato);
    if (!Trim(linea.percIva->text()).isEmpty()) linea.esenz->setText(QString());
  };
  linea.percIva->edit()->onChange = regolaAliquota;
  // Selecting no item before the list takes the focus counts as a change of the list.
  linea.percIva->edit()->onCanFocus = [linea, regolaAliquota] {
    linea.percIva->setItemIndex(-1);
    regolaAliquota();
  };

  linea.esenz->setKeyFilter(KeyFilter::SelezionePicker);
  linea.esenz->setPicker(std::move(apriNatura));
}

std::optional<ValoreIllegibile> CalcolaLinee(const std::vector<ControlliLinea> &linee, const TotaliLinee &totali) {
  std::vector<RigaImporti> righe;
  for (const ControlliLinea &l : linee)
    righe.push_back({l.quant->text(), l.prezzoUni->text(), l.percSconto->text(), l.percIva->text(),
                     l.imponibile->text(), l.prezzoTot->text()});
  TotaliImporti testi{totali.imponibile->text(), totali.imposta->text(), totali.totale->text()};
  const std::optional<ValoreIllegibile> errore = CalcolaTotaliDocumento(righe, testi);
  for (std::size_t i = 0; i < righe.size(); ++i) {
    const ControlliLinea &l = linee[i];
    l.quant->setText(righe[i].quant);
    l.prezzoUni->setText(righe[i].prezzoUni);
    l.imponibile->setText(righe[i].imponibile);
    l.prezzoTot->setText(righe[i].prezzoTot);
  }
  totali.imponibile->setText(testi.imponibile);
  totali.imposta->setText(testi.imposta);
  totali.totale->setText(testi.totale);
  return errore;
}

QWidget *CampoIllegibile(const ControlliLinea &linea, ValoreIllegibile::Campo campo) {
  QWidget *const campi[] = {linea.quant, linea.prezzoUni, linea.percSconto, linea.percIva};
  return campi[campo];
}
