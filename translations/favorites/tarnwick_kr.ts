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
    <message>
        <source>This favorite holds a value that cannot be used: %1</source>
        <translation>이 즐겨찾기에는 사용할 수 없는 값이 있습니다: %1</translation>
    </message>
    <message>
        <source>No favorites yet.
To add one, generate a macro call and tap its star button.</source>
        <translation>아직 즐겨찾기가 없습니다.
추가하려면 매크로 호출을 생성한 후 별 버튼을 누르십시오.</translation>
    </message>
</context>
</TS>
