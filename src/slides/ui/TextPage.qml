import QtQuick
import Velmora

ListLesson {

    StackCard {
        paddingX: 48; paddingTop: 48; paddingBottom: 56; spacing: 44

        TextPageDescription { name: "SlideDesc1" }
        TextPageIllustration { name: "SlideImage1" }
        TextPageListen { name: "btnVoice1" }
        TextPageDescription { name: "SlideDesc2" }
        TextPageIllustration { name: "SlideImage2" }
        TextPageListen { name: "btnVoice2" }
        Button {
            name: "btnBlogURL"; textId: "Course_ReadMore"; icon: "open_in_new"
            scale: 0; width: 904; height: 128; color: Theme.blueTint
        }
    }
}
