// The converter: one window, one event loop. No command line and no settings are read.
#include "converter/frm_convers.h"
#include "platform/dialogues_qt.h"
#include "platform/horloge_qt.h"
#include "platform/lecteur_qt.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    pavelin::InstallerTraductionQtFrancaise(application);
    pavelin::DialoguesQt dialogues;
    pavelin::HorlogeQt horloge;
    pavelin::LecteurQt lecteur;
    pavelin::Contexte ctx(dialogues, horloge);
    pavelin::FrmConvers fenetre(ctx, lecteur);
    dialogues.DefinirParent(&fenetre);
    fenetre.show();
    return application.exec();
}
