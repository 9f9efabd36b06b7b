/*
 * Guards corpus code against exceptions: IgnorerEchec swallows only ErreurExecution, while
 * GarderEntree catches anything, turns it into a message through MessageDeLaFaute, shows it, then
 * puts mouse pointers back with each reset guarded.
 */
#include "host/garde.h"

#include "host/modele_hote.h"
#include "platform/dialogues.h"
#include "shared/contexte.h"
#include "shared/erreur_execution.h"

#include <QDebug>
#include <exception>
#include <new>

namespace pavelin {

bool IgnorerEchec(const std::function<void()>& instruction)
{
    try {
        instruction();
        return true;
    } catch (const ErreurExecution&) {
        return false;
    }
}

namespace {

QString MessageDeLaFaute()
{
    const QString inattendue = QStringLiteral("Erreur inattendue : l'opération a été interrompue.");
    try {
        // Rethrows the exception in flight, so this is only valid when called from inside a catch
        // handler.
        throw;
    } catch (const ErreurExecution& erreur) {
        return erreur.Message();
    } catch (const std::exception& erreur) {
        qWarning().noquote() << QStringLiteral("Opération interrompue :") << erreur.what();
        // Only std::bad_alloc gets its own sentence; any other fault gets the generic one.
        if (dynamic_cast<const std::bad_alloc*>(&erreur))
            return QStringLiteral("Mémoire insuffisante : l'opération a été interrompue.");
    } catch (...) {
        qWarning().noquote() << QStringLiteral("Opération interrompue par une exception inconnue.");
    }
    return inattendue;
}

}  // namespace

bool GarderEntree(Contexte& ctx, const QString& fenetre, const std::function<void()>& entree)
{
    ModeleHote& hote = ctx.hote;
    if (hote.Occupe())
        return false;
    // Cleared first, so PointeursChanges afterwards lists only the windows this entry touched.
    hote.OublierPointeurs();
    QString message;
    try {
        entree();
        return true;
    } catch (...) {
        message = MessageDeLaFaute();
    }
    ctx.dialogues.MsgBox(message, Dialogues::Critique, TitreProgramme);
    const auto changes = hote.PointeursChanges();
    // A failing reset is swallowed so that the remaining windows still get theirs.
    for (const QString& nom : changes)
        IgnorerEchec([&] { hote.Fenetre(nom).MousePointer(FenetreHote::Fleche); });
    IgnorerEchec([&] { hote.Fenetre(fenetre).MousePointer(FenetreHote::Fleche); });
    return false;
}

}  // namespace pavelin
