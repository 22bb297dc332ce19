<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>ControlMachineSelection</name>
    <message>
        <source>Control selection</source>
        <translation>컨트롤 선택</translation>
    </message>
    <message>
        <source>Please select your control:</source>
        <translation>컨트롤을 선택하십시오:</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>컨트롤</translation>
    </message>
    <message>
        <source>Machines</source>
        <translation>기계</translation>
    </message>
    <message>
        <source>





Machine list is empty!</source>
        <translation>





기계 목록이 비어 있습니다!</translation>
    </message>
    <message>
        <source>
Manufacturer: %1</source>
        <translation>
제조사: %1</translation>
    </message>
    <message>
        <source>
Location: %1</source>
        <translation>
위치: %1</translation>
    </message>
    <message>
        <source>Name: %1 
Control: %2</source>
        <translation>이름: %1 
컨트롤: %2</translation>
    </message>
    <message>
        <source>Delete Machine</source>
        <translation>기계 삭제</translation>
    </message>
    <message>
        <source>Swipe back to cancel</source>
        <translation type="vanished">취소하려면 다시 밀어 주십시오</translation>
    </message>
    <message>
        <source>Not possible!</source>
        <translation>불가능합니다!</translation>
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
    <message>
        <source>You haven&apos;t select a default control in settings!</source>
        <translation>설정에서 기본 컨트롤을 선택하지 않았습니다!</translation>
    </message>
    <message>
        <source>DataBase insert error</source>
        <translation>데이터베이스 저장 오류</translation>
    </message>
    <message>
        <source>DataBase remove error</source>
        <translation>데이터베이스 삭제 오류</translation>
    </message>
    <message>
        <source>Favorite %1</source>
        <translation>즐겨찾기 %1</translation>
    </message>
    <message>
        <source>Saved in inch</source>
        <translation>인치로 저장됨</translation>
    </message>
    <message>
        <source>Saved in mm</source>
        <translation>mm로 저장됨</translation>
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
    <name>InputFormFrame</name>
    <message>
        <source>Input incorrect:
Corner radius must not be
greater than radius</source>
        <translation type="vanished">입력 오류:
코너 반경은 반경보다
클 수 없습니다</translation>
    </message>
    <message>
        <source>Please enter your tool data:</source>
        <translation>공구 데이터를 입력하십시오:</translation>
    </message>
</context>
<context>
    <name>MachineInputPage</name>
    <message>
        <source>Entry missing: Please enter something into the &apos;Name&apos; field</source>
        <translation>입력 누락: &apos;이름&apos; 필드에 내용을 입력하십시오</translation>
    </message>
    <message>
        <source>Entry missing: Please choose a control from the box</source>
        <translation>입력 누락: 목록에서 컨트롤을 선택하십시오</translation>
    </message>
    <message>
        <source>Machine saved</source>
        <translation>기계가 저장되었습니다</translation>
    </message>
    <message>
        <source>Machine updated</source>
        <translation>기계가 업데이트되었습니다</translation>
    </message>
    <message>
        <source>Error:
The machine could not be updated</source>
        <translation>오류:
기계를 업데이트할 수 없습니다</translation>
    </message>
    <message>
        <source>Error:
The machine could not be saved</source>
        <translation>오류:
기계를 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>Please add your machine data:</source>
        <translation>기계 데이터를 입력하십시오:</translation>
    </message>
    <message>
        <source>Machine Data</source>
        <translation>기계 데이터</translation>
    </message>
    <message>
        <source>Nr</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>Name*</source>
        <translation>이름*</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>제조사</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Control*</source>
        <translation>컨트롤*</translation>
    </message>
    <message>
        <source>Unit of measurement</source>
        <translation>측정 단위</translation>
    </message>
    <message>
        <source>Choose a machine type</source>
        <translation>기계 유형 선택</translation>
    </message>
    <message>
        <source>Choose a control</source>
        <translation>컨트롤 선택</translation>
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
<context>
    <name>ToolOffsetInputBlock</name>
    <message>
        <source> Optional: Tool offset number</source>
        <translation> 선택 사항: 공구 보정 번호</translation>
    </message>
    <message>
        <source>Tool offset length: </source>
        <translation>길이 보정 번호: </translation>
    </message>
    <message>
        <source>Tool offset radius: </source>
        <translation>반경 보정 번호: </translation>
    </message>
    <message>
        <source>Enter H or D</source>
        <translation>H 또는 D를 입력하십시오</translation>
    </message>
</context>
</TS>
