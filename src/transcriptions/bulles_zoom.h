#pragma once

#include "shared/contexte.h"

namespace pavelin {

class LecteurNombres;

// Over the zoom (Pict_zoom) of the listening window, every extract that reaches into the zoom window
// (ZoomDeb to ZoomFin) gets a bubble built from the nine picture pieces HG ... BD, its bar (LblXtrZ), its
// theme's name as the bubble's title (LbltitreXtrZ), its text (LbltxtXtrZ), a mark at its start
// (ShpXtrZ) and a bar in its theme's colour (ShpXtrIntZ). The previous zoom elements are removed first.
// Every step that fails (a value the window refuses, a missing element) is skipped and the drawing goes
// on; an extract whose time is not a number is not shown, nor is any when the zoom block has no length.
void AfficherBullesZoom(Contexte& ctx, const LecteurNombres& nombres);

}  // namespace pavelin
