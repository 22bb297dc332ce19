<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>Machines</name>
    <message>
        <source>Machines</source>
        <translation>기계</translation>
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
    <message>
        <source>No machines yet.
Tap the + button to add one.</source>
        <translation>아직 기계가 없습니다.
추가하려면 + 버튼을 누르십시오.</translation>
    </message>
</context>
</TS>
