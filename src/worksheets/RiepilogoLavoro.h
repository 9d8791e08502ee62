#pragma once
// The summary of a year's work sheets without widgets: the sheets of a customer and a
// plate (blank filters count for nothing) issued within an interval of days, both ends
// included, with the total of their invoiced amounts.
#include <QDate>
#include <QString>
#include <vector>

#include "lists/RiepilogoPeriodo.h"

struct FiltriRiepilogo {
  QString archivio;  // the year's archive, full path
  QDate inizio, fine;
  QString cliente, targa;  // as typed
};

using RiepilogoLavoro = RiepilogoPeriodo;

// Reads the archive (a missing one is created empty) to its end.
RiepilogoLavoro CaricaRiepilogoLavoro(const FiltriRiepilogo &filtri);

// The warning after a summary that met amounts or dates it could not read; empty when
// there were none.
QString AvvisoRiepilogo(const RiepilogoLavoro &riepilogo);
