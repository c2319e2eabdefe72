#pragma once

#include <QObject>

// Base of every controller kept in the ControllerRegistry. The hooks mirror a controller's
// life: started when first looked up (onInit), ready after the next frame (onReady), and
// closed only when it is deleted from the registry (onClose).
class Controller : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~Controller() override = default;

    virtual void onInit() {}
    virtual void onReady() {}
    virtual void onClose() {}
};
