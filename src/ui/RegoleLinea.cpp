#include "ui/RegoleLinea.h"

#include "common/Numbers.h"
#include "common/Text.h"
#include "common/TotaliTrentaRighe.h"
#include "ui/FieldTable.h"
#include "ui/Services.h"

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

void TotaliLinee::svuota() const {
  for (QLabel *label : {imponibile, imposta, totale}) label->setText(kNonCalcolato);
}

void LineaNonCalcolata(const ControlliLinea &linea, const TotaliLinee &totali) {
  linea.imponibile->setText(QString());
  linea.prezzoTot->setText(QString());
  totali.svuota();
}

void ImpostaImportoDigitato(Edit *field, std::function<void()> nonCalcolato, QWidget *successivo) {
  // The value turns stale before the filter looks at the key; a paste holding anything
  // but digits and commas is refused whole by the filter.
  field->setKeyFilter(KeyFilter::Importi);
  if (successivo) field->setSuccessor(successivo);
  field->onAnyKey = nonCalcolato;
  field->onTyped = nonCalcolato;  // a paste or cut
}

void ImpostaRegoleLinea(const ControlliLinea &linea, const TotaliLinee &totali, std::function<void()> apriNatura) {
  const auto nonCalcolata = [linea, totali] { LineaNonCalcolata(linea, totali); };
  for (const ImportoLinea &importo : kImporti) {
    Edit *field = linea.*importo.field;
    configureFieldRules({{field, importo.capacity, KeyFilter::Free, CaseRule::None, CaseTiming::AfterTypedChange,
                          false, nullptr, FixUpImporto(importo.decimals, QString(), QStringLiteral("0,00"))}});
    ImpostaImportoDigitato(field, nonCalcolata);
    // A value written by code (the article picker's price, a load) makes the line stale as
    // a key does; the field's own rounding on leaving does not, since it only completes the
    // value the person entered.
    field->onSetByCode = nonCalcolata;
  }
  configureFieldRules({{linea.descBene, 250, KeyFilter::Vietati}});

  ImpostaListaSoloScelta(linea.percIva);
  const auto regolaAliquota = [linea, totali] {
    linea.prezzoTot->setText(QString());
    totali.svuota();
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
  // A result out of range is mended in the values typed, from the quantity on.
  QWidget *const campi[] = {linea.quant, linea.prezzoUni, linea.percSconto, linea.percIva};
  return campo < int(std::size(campi)) ? campi[campo] : linea.quant;
}

bool CalcolaLineeOAvvisa(const std::vector<ControlliLinea> &linee, const TotaliLinee &totali,
                         const std::function<void(int linea, QWidget *campo)> &mostraCampo) {
  const std::optional<ValoreIllegibile> errore = CalcolaLinee(linee, totali);
  if (!errore) return true;
  msg::warning(MessaggioValoreIllegibile(*errore));
  if (errore->linea > 0)  // a total out of range has no line to show
    mostraCampo(errore->linea, CampoIllegibile(linee[std::size_t(errore->linea - 1)], errore->campo));
  return false;
}

// --- thirty-line documents ---------------------------------------------------------------

// The lone comma that the number text refuses stands for 0 here.
QString NumeroTrentaOnExit(const QString &text) {
  if (Trim(text) == QLatin1String(",")) return QStringLiteral("0");
  return FixNumeroOnExit(text, QString());
}

void ImpostaRegoleLineaTrenta(const ControlliLineaTrenta &linea, const std::function<void()> &svuotaTotali,
                              KeyFilter filtroDescrizione) {
  const auto nonCalcolata = [importo = linea.importo, svuotaTotali] {
    importo->setText(QString());
    svuotaTotali();
  };
  const ExitFixUp numero = NumeroTrentaOnExit;
  configureFields({
      {linea.quant, 6, KeyFilter::Free, CaseRule::None, CaseTiming::AfterTypedChange, false, nullptr, numero},
      {linea.codice, 20, KeyFilter::Free, CaseRule::None, CaseTiming::AfterTypedChange, false, linea.desc},
      {linea.prezzo, 10, KeyFilter::Free, CaseRule::None, CaseTiming::AfterTypedChange, false, nullptr,
       FixUpImporto(4, QString(), QStringLiteral("0,00"))},
      {linea.percSconto, 6, KeyFilter::Free, CaseRule::None, CaseTiming::AfterTypedChange, false, nullptr, numero},
  });
  // The tyre's four label values stand between the description and the price.
  Edit *const etichetta[] = {linea.consumo, linea.aderenza, linea.rumore, linea.onde};
  Edit *dopo = linea.desc;
  for (Edit *valore : etichetta) {
    if (!valore) continue;
    configureFields({{dopo, dopo == linea.desc ? 55 : 6, dopo == linea.desc ? filtroDescrizione : KeyFilter::Free,
                      CaseRule::None, CaseTiming::AfterTypedChange, false, valore}});
    dopo = valore;
  }
  configureFields({{dopo, dopo == linea.desc ? 55 : 6, dopo == linea.desc ? filtroDescrizione : KeyFilter::Free,
                    CaseRule::None, CaseTiming::AfterTypedChange, false, linea.prezzo}});
  ImpostaImportoDigitato(linea.quant, nonCalcolata, linea.codice);
  ImpostaImportoDigitato(linea.prezzo, nonCalcolata, linea.percSconto);
  // A quantity or price written by code (the article picker's) makes the line stale as a
  // key does; a load writes the line's amount and the totals after them.
  linea.quant->onSetByCode = nonCalcolata;
  linea.prezzo->onSetByCode = nonCalcolata;
  ImpostaImportoDigitato(linea.percSconto, nonCalcolata, linea.esente);
  // The exemption box is an input of the line too: ticked or cleared, by a click, the space
  // bar or code (a picker, an import), it makes the line stale; a load writes it before the
  // line's amount.
  QObject::connect(linea.esente, &QCheckBox::toggled, linea.esente, [nonCalcolata] { nonCalcolata(); });
}

void TotaliTrentaLabel::svuota() const {
  for (QLabel *label : {imponibile, imposta, totIva, esente, totale}) label->setText(QString());
}

std::optional<ValoreIllegibile> CalcolaLineeTrenta(const std::vector<ControlliLineaTrenta> &linee, Edit *percIva,
                                                   const TotaliTrentaLabel &totali) {
  std::vector<RigaTrenta> righe;
  for (const ControlliLineaTrenta &l : linee)
    righe.push_back({l.quant->text(), l.prezzo->text(), l.percSconto->text(), l.esente->isChecked(), l.importo->text()});
  QString aliquota = percIva->text();
  TotaliTrenta testi;
  const std::optional<ValoreIllegibile> errore = CalcolaTotaliTrentaRighe(righe, aliquota, testi);
  for (std::size_t i = 0; i < righe.size(); ++i) {
    const ControlliLineaTrenta &l = linee[i];
    l.quant->setText(righe[i].quant);
    l.prezzo->setText(righe[i].prezzo);
    l.importo->setText(righe[i].importo);
  }
  percIva->setText(aliquota);
  totali.imponibile->setText(testi.imponibile);
  totali.imposta->setText(testi.imposta);
  totali.totIva->setText(testi.totIva);
  totali.esente->setText(testi.esente);
  totali.totale->setText(testi.totale);
  return errore;
}

QWidget *CampoIllegibile(const ControlliLineaTrenta &linea, ValoreIllegibile::Campo campo) {
  QWidget *const campi[] = {linea.quant, linea.prezzo, linea.percSconto, nullptr};
  return campo < int(std::size(campi)) ? campi[campo] : linea.quant;
}
