import QtQuick
import Velmora

Picture { components: ["RigidBody"]; source: "star"; width: 160; height: 160 }
