<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>About</name>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>버전 %1 (빌드 %2)</translation>
    </message>
</context>
<context>
    <name>ContactPage</name>
    <message>
        <source>Contact</source>
        <translation>문의</translation>
    </message>
    <message>
        <source>Your message</source>
        <translation>메시지</translation>
    </message>
</context>
<context>
    <name>DisclaimerPage</name>
    <message>
        <source>This app is a free aid for working with Vandrel measuring products on machine tools. It writes NC calls of the Vandrel measuring cycles from your entries. Whoever installs the app or the cycles accepts the exclusions of warranty and liability stated here.</source>
        <translation>이 앱은 공작기계에서 Vandrel 측정 제품을 사용하기 위한 무료 보조 도구입니다. 입력한 내용으로 Vandrel 측정 사이클의 NC 호출을 작성합니다. 앱이나 사이클을 설치하는 사람은 여기에 명시된 보증 및 책임의 배제를 받아들입니다.</translation>
    </message>
    <message>
        <source>Before the first use, check that the macro software and its parameters are set up correctly on the machine: wrong parameters can move the machine unexpectedly and damage it. You answer for what you enter into the app and into the control.</source>
        <translation>처음 사용하기 전에 매크로 소프트웨어와 그 파라미터가 기계에 올바르게 설정되어 있는지 확인하십시오. 잘못된 파라미터는 기계를 예기치 않게 움직여 손상시킬 수 있습니다. 앱과 컨트롤에 입력한 내용에 대한 책임은 사용자에게 있습니다.</translation>
    </message>
    <message>
        <source>Merely opening the app collects no personal data.</source>
        <translation>앱을 여는 것만으로는 개인 데이터가 수집되지 않습니다.</translation>
    </message>
</context>
<context>
    <name>Favorites</name>
    <message>
        <source>Favorites</source>
        <translation>즐겨찾기</translation>
    </message>
    <message>
        <source>Keep a macro call with the star button of its page; your favorites are listed here.</source>
        <translation>매크로 호출은 해당 페이지의 별 버튼으로 저장합니다. 즐겨찾기는 여기에 표시됩니다.</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Choose a product on the home page or in the menu, then follow the steps shown at the bottom of the window.</source>
        <translation>홈 화면이나 메뉴에서 제품을 선택한 다음 창 아래쪽에 표시되는 단계를 따르십시오.</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Raylance</source>
        <translation>Raylance</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Raylance</source>
        <translation>Raylance</translation>
    </message>
</context>
<context>
    <name>Machines</name>
    <message>
        <source>Machines</source>
        <translation>기계</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Unit of measurement</source>
        <translation>측정 단위</translation>
    </message>
</context>
</TS>
