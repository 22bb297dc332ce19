<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
    <context>
        <name>LaserCyclePage</name>
        <message>
            <source>Macro call for 
%1</source>
            <translation>매크로 호출: 
%1</translation>
        </message>
        <message>
            <source>Macro call for 
%1, %2</source>
            <translation>매크로 호출: 
%1, %2</translation>
        </message>
        <message>
            <source>Please enter a correct value into the 'tool offset number length' field</source>
            <translation>'길이 보정 번호' 필드에 올바른 값을 입력하십시오</translation>
        </message>
    </context>
    <context>
        <name>FavoritePopup</name>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
    </context>
    <context>
        <name>CyclePageFrame</name>
        <message>
            <source>Macro call</source>
            <translation>매크로 호출</translation>
        </message>
        <message>
            <source>Favorite removed</source>
            <translation>즐겨찾기가 삭제되었습니다</translation>
        </message>
        <message>
            <source>Favorite saved</source>
            <translation>즐겨찾기가 저장되었습니다</translation>
        </message>
        <message>
            <source>Please select a control first!</source>
            <translation>먼저 컨트롤을 선택하십시오!</translation>
        </message>
        <message>
            <source>There is no macro call for this tool.</source>
            <translation>이 공구에 대한 매크로 호출이 없습니다.</translation>
        </message>
        <message>
            <source>Copied to clipboard</source>
            <translation>클립보드에 복사되었습니다</translation>
        </message>
        <message>
            <source>Enter a name:</source>
            <translation>이름 입력:</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>확인</translation>
        </message>
        <message>
            <source>Entry found in database.</source>
            <translation>데이터베이스에서 항목을 찾았습니다.</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>삭제</translation>
        </message>
    </context>
    <context>
        <name>ToolOffsetCallEntry</name>
        <message>
            <source>Optional, you can enter your tool offset numbers:</source>
            <translation>선택 사항: 공구 보정 번호를 입력할 수 있습니다:</translation>
        </message>
        <message>
            <source>Please enter your tool offset numbers:</source>
            <translation>공구 보정 번호를 입력하십시오:</translation>
        </message>
        <message>
            <source>Tool offset numbers:</source>
            <translation>공구 보정 번호:</translation>
        </message>
        <message>
            <source>Tool offset length:</source>
            <translation>길이 보정 번호:</translation>
        </message>
        <message>
            <source>Tool offset radius:</source>
            <translation>반경 보정 번호:</translation>
        </message>
    </context>
</TS>
