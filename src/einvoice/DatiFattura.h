#pragma once
// The invoice as its XML file takes it, without widgets: every text the file is written
// from, by the name of the editor control that shows it (as shown, untrimmed), and which
// of the three boxes that choose a branch of the file are ticked. The data check reads it
// once from the editor and checks it; "Crea file XML" reads it again, compares it with
// what the last passed check kept, and writes the file from it.
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

struct DatiFattura {
  QHash<QString, QString> testi;  // control name -> text, for every name of CampiFattura::Testi()
  QSet<QString> spuntati;         // the ticked names among CampiFattura::Caselle()

  QString testo(const QString &campo) const { return testi.value(campo); }
  bool spuntato(const QString &casella) const { return spuntati.contains(casella); }

  // The same invoice less the two transmitter fields (CampiFattura::Trasmittente()): what
  // a passed data check keeps for the writer's guard.
  DatiFattura senzaTrasmittente() const;

  bool operator==(const DatiFattura &) const = default;
};

namespace CampiFattura {

inline constexpr int Linee = 50;

// Every text control the file is written from, in the order of the file: transmitter and
// recipient, issuer, customer, document data, the fifty lines (line 01's seven fields,
// then line 02's ...), the summary rows, payment. Line and summary fields carry their
// two-digit number or nature suffix ("txtQuant07", "repImponibile0N21").
const QStringList &Testi();
// txtCodFiscTra and txtProgressivo, the two transmitter fields; they are among Testi().
const QStringList &Trasmittente();
// chkCodiceDest, optDenominazioneDitta, chkDenominazioneCliente.
const QStringList &Caselle();
// The seven line fields in file order, without their number ("txtDescBene", "txtQuant" ...).
const QStringList &PrefissiLinea();
// The suffixes of the 21 nature rows of the summary, in the order of
// RiepilogoIva::CodiciNatura() ("00N1" is N1, "0N21" is N2.1).
const QStringList &SuffissiNature();
// The name of a line field: ("txtQuant", 7) -> "txtQuant07".
QString Linea(const QString &prefisso, int n);
// The line a field name belongs to (7 for "txtPrezzoUni07"), 0 when it is not a line field.
int NumeroLinea(const QString &campo);

}  // namespace CampiFattura

class TfrmFattureXML;
// Every text of CampiFattura::Testi() and every box of CampiFattura::Caselle(), read from
// the editor's controls as they stand.
DatiFattura LeggiDatiFattura(const TfrmFattureXML &editor);
