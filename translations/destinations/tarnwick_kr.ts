<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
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
</TS>
