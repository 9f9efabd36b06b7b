// The converter: one window, one event loop. No command line and no settings are read.
#include "converter/frm_convers.h"
#include "corpus/import_son.h"
#include "host/modele_hote.h"
#include "platform/dialogues_qt.h"
#include "platform/horloge_qt.h"
#include "platform/lecteur_qt.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(PAVELIN_ID));  // the desktop finds its entry and icon
    pavelin::InstallerTraductionQtFrancaise(application);
    pavelin::DialoguesQt dialogues;
    pavelin::HorlogeQt horloge;
    pavelin::LecteurQt lecteurHote;  // the host's listening window's player, used by the corpus import
    pavelin::ModeleHote hote(dialogues, lecteurHote);
    pavelin::Contexte ctx(dialogues, horloge, hote);
    pavelin::RelierImportALaConversion(ctx);
    pavelin::LecteurQt lecteur;  // the converter window's own player
    pavelin::FrmConvers fenetre(ctx, lecteur);
    dialogues.DefinirParent(&fenetre);
    fenetre.show();
    return application.exec();
}
