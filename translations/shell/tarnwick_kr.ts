<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>BottomBar</name>
    <message>
        <source>Step %1: %2</source>
        <translation>단계 %1: %2</translation>
    </message>
</context>
<context>
    <name>DialogExit</name>
    <message>
        <source>Are you sure you want to close this App?
</source>
        <translation>앱을 종료하시겠습니까?
</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Exit the App</source>
        <translation>앱 종료</translation>
    </message>
</context>
<context>
    <name>DrawerNavigationButton</name>
    <message>
        <source>Not possible with Fagor-Control</source>
        <translation>Fagor 컨트롤에서는 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>Not possible with Heidenhain-Control</source>
        <translation>Heidenhain 컨트롤에서는 사용할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Raylance</source>
        <translation>Raylance</translation>
    </message>
    <message>
        <source>Touch Probes</source>
        <translation>터치 프로브</translation>
    </message>
    <message>
        <source>Tool Setting Probes</source>
        <translation>공구 측정 프로브</translation>
    </message>
    <message>
        <source>Visit us on</source>
        <translation>방문하기</translation>
    </message>
</context>
<context>
    <name>PopupInfo</name>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Error:
The database is damaged</source>
        <translation>오류:
데이터베이스가 손상되었습니다</translation>
    </message>
    <message>
        <source>Raylance</source>
        <translation>Raylance</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>Touch Probes</source>
        <translation>터치 프로브</translation>
    </message>
    <message>
        <source>Tool Setting Probes</source>
        <translation>공구 측정 프로브</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>즐겨찾기</translation>
    </message>
    <message>
        <source>Machines</source>
        <translation>기계</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>문의</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>About this App</source>
        <translation>앱 정보</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Milling machine</source>
        <translation>밀링 머신</translation>
    </message>
    <message>
        <source>Turning machine</source>
        <translation>선반</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>미터법</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>인치</translation>
    </message>
    <message>
        <source>Error:
The settings file cannot be read. It is left as it is; changes to the settings are not saved</source>
        <translation>오류:
설정 파일을 읽을 수 없습니다. 파일은 그대로 유지되며 설정 변경 사항은 저장되지 않습니다</translation>
    </message>
    <message>
        <source>The database is locked by another program</source>
        <translation>데이터베이스가 다른 프로그램에 의해 잠겨 있습니다</translation>
    </message>
    <message>
        <source>The database cannot be opened</source>
        <translation>데이터베이스를 열 수 없습니다</translation>
    </message>
    <message>
        <source>Error:
The settings file is read-only. It is left as it is; changes to the settings are not saved</source>
        <translation>오류:
설정 파일이 읽기 전용입니다. 파일은 그대로 유지되며 설정 변경 사항은 저장되지 않습니다</translation>
    </message>
    <message>
        <source>Error:
The folder of the settings file is read-only; changes to the settings are not saved</source>
        <translation>오류:
설정 파일의 폴더가 읽기 전용입니다. 설정 변경 사항은 저장되지 않습니다</translation>
    </message>
    <message>
        <source>Error:
The database is from a newer version of the app. It is only read; nothing is saved in it</source>
        <translation>오류:
데이터베이스가 최신 버전의 앱에서 만들어졌습니다. 읽기만 하며 아무것도 저장되지 않습니다</translation>
    </message>
    <message>
        <source>Error:
There is no room left for the settings file; changes to the settings may not be saved</source>
        <translation>오류:
설정 파일을 저장할 공간이 없습니다. 설정 변경 사항이 저장되지 않을 수 있습니다</translation>
    </message>
    <message>
        <source>This machine no longer exists</source>
        <translation>이 기계는 더 이상 존재하지 않습니다</translation>
    </message>
</context>
</TS>
