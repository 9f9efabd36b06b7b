#pragma once

// The design definitions of the host windows, one file each.

namespace pavelin {

class FenetreHote;

void ConcevoirFrmPrincipal(FenetreHote& f);
void ConcevoirFrmEcoute(FenetreHote& f);
void ConcevoirFrmCadreThms(FenetreHote& f);
void ConcevoirFrmListeThm(FenetreHote& f);
void ConcevoirFrmData(FenetreHote& f);
void ConcevoirFrmTAP(FenetreHote& f);

}  // namespace pavelin
