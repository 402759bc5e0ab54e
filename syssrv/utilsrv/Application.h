#pragma once

namespace UtilSrv_vst_rack_qx {

class ApplicationManager;

// Periodic work run by an ApplicationManager's loop. Registers with its manager on construction
// and leaves it on destruction.
class Application {
public:
    explicit Application(ApplicationManager* manager);
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // One unit of work; false ends this application's part in the loop. The base does nothing.
    virtual bool loopBack() { return false; }
    virtual void exitLoop() { running = false; }
    virtual void initLoop() { running = true; }
    // loopBack while running; false once it has answered false.
    virtual bool tick();

    bool isRunning() const { return running; }

protected:
    ApplicationManager* manager;
    bool running = false;
};

} // namespace UtilSrv_vst_rack_qx
