import QtQuick
import Velmora

ListLesson {
    component Description: Label { width: 904; align: Qt.AlignLeft; fontSize: 48; lineHeight: 1.3 }
    component Illustration: Picture { width: 904; height: 452; radius: Theme.pictureRadius }
    component Listen: Button { width: 420; height: 128; icon: "volume_up"; textId: "Common_Listen" }

    StackCard {
        paddingX: 48; paddingTop: 48; paddingBottom: 56; spacing: 44

        Description { name: "SlideDesc1" }
        Illustration { name: "SlideImage1" }
        Listen { name: "btnVoice1" }
        Description { name: "SlideDesc2" }
        Illustration { name: "SlideImage2" }
        Listen { name: "btnVoice2" }
        Button {
            name: "btnBlogURL"; textId: "Course_ReadMore"; icon: "open_in_new"
            scale: 0; width: 904; height: 128; color: Theme.blueTint
        }
    }
}
