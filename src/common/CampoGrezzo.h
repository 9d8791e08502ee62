#pragma once
// The stored bytes of one field of a record, for readers that keep them undecoded (the
// grids over a whole archive decode a cell only when it is shown).
#include <QByteArray>
#include <QByteArrayView>

#include "common/Archive.h"

// The field's Windows-1252 bytes as LeggiCampo reads them (a length byte above the
// capacity counts as the capacity), trimmed of every byte up to 20 hex, not decoded.
QByteArrayView CampoGrezzo(const QByteArray &record, Field field);
