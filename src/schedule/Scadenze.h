#pragma once
// The rules of the maintenance schedule that need no window: the yearly archive's
// path, the notice period of a deadline, the due-date check over a year's archive and
// the key that orders the views by date and time.
#include <QDate>
#include <QString>
#include <QStringList>

#include "common/ScadenzaRecord.h"
#include "lists/ArchiveType.h"

namespace Scadenze {

// The full path of a year's archive: program folder + year + ".sca", by the rule of
// every yearly archive (ArchivioAnno of ProgramFolder.h).
QString ArchivioAnno(const QString &anno);
// The archive type of a year's archive (the path as given, e.g. the editor's lblFile).
ArchiveType Archivio(const QString &percorso);

// One deadline against today: imminent from its notice period's first day through its
// own day. A notice that is not a whole number counts as 0 days and a date that cannot
// be read is never imminent; either makes the card unreadable, which the user is told.
struct Valutazione {
  bool imminente = false;
  bool illeggibile = false;
};
Valutazione Valuta(const TScadenza &scheda, const QDate &oggi);

// The due-date check of a year's archive (a missing archive is created empty): how many
// deadlines are imminent and how many cards could not be read whole. ok is false when
// the archive could not be read to the end.
struct Controllo {
  bool ok = true;
  int imminenti = 0;
  int illeggibili = 0;
};
Controllo ControllaScadenze(const QString &percorso, const QDate &oggi);

// The order of the views: month of Data, then Giorno, OreApp and MinutiApp, each trimmed
// ("03100915" for 10/03 at 09:15). The year is no part of it.
QString Chiave(const TScadenza &scheda);

// The notice after a scan that met cards it could not read whole.
QString AvvisoSchedeIlleggibili(int quante);

}  // namespace Scadenze
