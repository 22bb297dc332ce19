<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>ToolSettingCyclePageFrame</name>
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
    <name>ZProbe3DInputPage</name>
    <message>
        <source>Input</source>
        <translation>입력</translation>
    </message>
    <message>
        <source>Radius [%1]: </source>
        <translation>반경 [%1]: </translation>
    </message>
    <message>
        <source>Corner radius [%1]: </source>
        <translation>코너 반경 [%1]: </translation>
    </message>
    <message>
        <source>Wear tolerance L [%1]: </source>
        <translation>마모 공차 L [%1]: </translation>
    </message>
    <message>
        <source>Wear tolerance R [%1]: </source>
        <translation>마모 공차 R [%1]: </translation>
    </message>
    <message>
        <source>Breakage tolerance L [%1]: </source>
        <translation>파손 공차 L [%1]: </translation>
    </message>
    <message>
        <source>Breakage tolerance R [%1]: </source>
        <translation>파손 공차 R [%1]: </translation>
    </message>
    <message>
        <source>Temperature compensation [%1]: </source>
        <translation>온도 보정 [%1]: </translation>
    </message>
    <message>
        <source>Axial position for radius calibration [%1]: </source>
        <translation>반경 교정을 위한 축 방향 위치 [%1]: </translation>
    </message>
</context>
<context>
    <name>ZProbe3DMeasurementSelectionPage</name>
    <message>
        <source>Measurement selection</source>
        <translation>측정 선택</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>길이</translation>
    </message>
    <message>
        <source>Length + Radius</source>
        <translation>길이 + 반경</translation>
    </message>
    <message>
        <source>Please select the measurement:</source>
        <translation>측정을 선택하십시오:</translation>
    </message>
    <message>
        <source>Initial measurement</source>
        <translation>초기 측정</translation>
    </message>
    <message>
        <source>Wear measurement</source>
        <translation>마모 측정</translation>
    </message>
    <message>
        <source>Breakage detection</source>
        <translation>파손 감지</translation>
    </message>
</context>
<context>
    <name>ZProbeInputPage</name>
    <message>
        <source>Input</source>
        <translation>입력</translation>
    </message>
    <message>
        <source>Radius [%1]: </source>
        <translation>반경 [%1]: </translation>
    </message>
    <message>
        <source>Corner radius [%1]: </source>
        <translation>코너 반경 [%1]: </translation>
    </message>
    <message>
        <source>Wear tolerance L [%1]: </source>
        <translation>마모 공차 L [%1]: </translation>
    </message>
    <message>
        <source>Breakage tolerance L [%1]: </source>
        <translation>파손 공차 L [%1]: </translation>
    </message>
    <message>
        <source>Temperature compensation [%1]: </source>
        <translation>온도 보정 [%1]: </translation>
    </message>
</context>
<context>
    <name>ZProbeMeasurementSelectionPage</name>
    <message>
        <source>Measurement selection</source>
        <translation>측정 선택</translation>
    </message>
    <message>
        <source>Ostrel/Ferrin - Tool: %1</source>
        <translation>Ostrel/Ferrin - 공구: %1</translation>
    </message>
    <message>
        <source>Please select the measurement:</source>
        <translation>측정을 선택하십시오:</translation>
    </message>
    <message>
        <source>Initial measurement</source>
        <translation>초기 측정</translation>
    </message>
    <message>
        <source>Wear measurement</source>
        <translation>마모 측정</translation>
    </message>
    <message>
        <source>Breakage detection</source>
        <translation>파손 감지</translation>
    </message>
</context>
<context>
    <name>ZProbeProductSelectionPage</name>
    <message>
        <source>Product selection</source>
        <translation>제품 선택</translation>
    </message>
    <message>
        <source>Please select the product:</source>
        <translation>제품을 선택하십시오:</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>제품</translation>
    </message>
</context>
<context>
    <name>ZProbeToolSelectionPage</name>
    <message>
        <source>Tool selection</source>
        <translation>공구 선택</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>드릴</translation>
    </message>
    <message>
        <source>Tap</source>
        <translation>탭</translation>
    </message>
    <message>
        <source>End mill</source>
        <translation>엔드밀</translation>
    </message>
    <message>
        <source>Ball nose mill</source>
        <translation>볼 엔드밀</translation>
    </message>
    <message>
        <source>Torus mill</source>
        <translation>토러스 엔드밀</translation>
    </message>
    <message>
        <source>Facing mill 90°</source>
        <translation>페이스 밀 90°</translation>
    </message>
    <message>
        <source>Engraving mill</source>
        <translation>조각 커터</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>교정</translation>
    </message>
    <message>
        <source>TC-Reference measurement</source>
        <translation>TC 기준 측정</translation>
    </message>
    <message>
        <source>TC-Compare measurement</source>
        <translation>TC 비교 측정</translation>
    </message>
    <message>
        <source>Product: %1</source>
        <translation>제품: %1</translation>
    </message>
    <message>
        <source>Please select your tool:</source>
        <translation>공구를 선택하십시오:</translation>
    </message>
    <message>
        <source>Drilling tools</source>
        <translation>드릴링 공구</translation>
    </message>
    <message>
        <source>Milling tools</source>
        <translation>밀링 공구</translation>
    </message>
    <message>
        <source>Referencing tools</source>
        <translation>기준 공구</translation>
    </message>
</context>
</TS>
