#include "host/garde.h"

#include "host/host_error.h"
#include "host/modele_hote.h"
#include "platform/dialogues.h"
#include "shared/contexte.h"

#include <QDebug>
#include <exception>
#include <new>

namespace pavelin {

bool IgnorerEchec(const std::function<void()>& instruction)
{
    try {
        instruction();
        return true;
    } catch (const HostError&) {
        return false;
    }
}

void IgnorerEchecs(std::initializer_list<std::function<void()>> instructions)
{
    for (const auto& instruction : instructions)
        IgnorerEchec(instruction);
}

bool GarderEntree(Contexte& ctx, const QString& fenetre, const std::function<void()>& entree)
{
    const QString inattendue = QStringLiteral("Erreur inattendue : l'opération a été interrompue.");
    QString message;
    try {
        entree();
        return true;
    } catch (const HostError& erreur) {
        message = erreur.Message();
    } catch (const std::exception& erreur) {
        qWarning().noquote() << QStringLiteral("Opération interrompue :") << erreur.what();
        message = dynamic_cast<const std::bad_alloc*>(&erreur)
                      ? QStringLiteral("Mémoire insuffisante : l'opération a été interrompue.")
                      : inattendue;
    } catch (...) {
        qWarning().noquote() << QStringLiteral("Opération interrompue par une exception inconnue.");
        message = inattendue;
    }
    ctx.dialogues.MsgBox(message, Dialogues::Critique, TitreProgramme);
    IgnorerEchec([&] { ctx.hote.Fenetre(fenetre).MousePointer(FenetreHote::Fleche); });
    return false;
}

}  // namespace pavelin
