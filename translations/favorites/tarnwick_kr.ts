<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>FavoritesPage</name>
    <message>
        <source>My Favorites</source>
        <translation>내 즐겨찾기</translation>
    </message>
    <message>
        <source>Tool: %1</source>
        <translation>공구: %1</translation>
    </message>
    <message>
        <source>Task: %1</source>
        <translation>작업: %1</translation>
    </message>
    <message>
        <source>
Measurement: %1</source>
        <translation>
측정: %1</translation>
    </message>
    <message>
        <source>Control: %1</source>
        <translation>컨트롤: %1</translation>
    </message>
    <message>
        <source>Macro call: %1</source>
        <translation>매크로 호출: %1</translation>
    </message>
    <message>
        <source>Delete Favorite</source>
        <translation>즐겨찾기 삭제</translation>
    </message>
</context>
<context>
    <name>MachinesPage</name>
    <message>
        <source>My Machines</source>
        <translation>내 기계</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>이름: %1</translation>
    </message>
    <message>
        <source>Control: %1</source>
        <translation>컨트롤: %1</translation>
    </message>
    <message>
        <source>Nr: %1</source>
        <translation>번호: %1</translation>
    </message>
    <message>
        <source>Manufacturer: %1</source>
        <translation>제조사: %1</translation>
    </message>
    <message>
        <source>Location: %1</source>
        <translation>위치: %1</translation>
    </message>
    <message>
        <source>Delete Machine</source>
        <translation>기계 삭제</translation>
    </message>
</context>
<context>
    <name>SwipeDeleteRow</name>
    <message>
        <source>Swipe back to cancel</source>
        <translation>취소하려면 다시 밀어 주십시오</translation>
    </message>
</context>
</TS>
