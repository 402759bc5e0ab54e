#include "syssrv/utilsrv/Application.h"

#include "syssrv/utilsrv/ApplicationManager.h"

namespace UtilSrv_vst_rack_qx {

Application::Application(ApplicationManager* manager) : manager(manager) {
    if (manager != nullptr)
        manager->addApplication(this);
}

Application::~Application() {
    if (manager != nullptr)
        manager->removeApplication(this);
}

bool Application::tick() {
    if (!running)
        return false;
    if (loopBack())
        return true;
    running = false;
    return false;
}

} // namespace UtilSrv_vst_rack_qx
