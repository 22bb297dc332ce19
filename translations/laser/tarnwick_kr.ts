<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>CuttingEdgeMonitoringBlock</name>
    <message>
        <source> Single cutting edge monitoring</source>
        <translation> 개별 날 감시</translation>
    </message>
    <message>
        <source>Number of cutting edges: </source>
        <translation>날 수: </translation>
    </message>
    <message>
        <source>Run-out tolerance R [%1]: </source>
        <translation>런아웃 공차 R [%1]: </translation>
    </message>
</context>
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
    <name>LaserInputBreakageDetectionPage</name>
    <message>
        <source>Input for breakage detection</source>
        <translation>파손 감지 입력</translation>
    </message>
    <message>
        <source>Breakage detection</source>
        <translation>파손 감지</translation>
    </message>
    <message>
        <source>Radius [%1]: </source>
        <translation>반경 [%1]: </translation>
    </message>
    <message>
        <source>Number of cutting edges: </source>
        <translation>날 수: </translation>
    </message>
    <message>
        <source>Corner radius [%1]: </source>
        <translation>코너 반경 [%1]: </translation>
    </message>
    <message>
        <source>Breakage tolerance R [%1]: </source>
        <translation>파손 공차 R [%1]: </translation>
    </message>
    <message>
        <source>Breakage tolerance L [%1]: </source>
        <translation>파손 공차 L [%1]: </translation>
    </message>
</context>
<context>
    <name>LaserInputInitialMeasurementPage</name>
    <message>
        <source>Input for intial %1 measurement</source>
        <translation>초기 측정 %1 입력</translation>
    </message>
    <message>
        <source>Radius [%1]: </source>
        <translation>반경 [%1]: </translation>
    </message>
    <message>
        <source>Corner radius [%1]: </source>
        <translation>코너 반경 [%1]: </translation>
    </message>
</context>
<context>
    <name>LaserInputOtherPage</name>
    <message>
        <source>Input for wear measurement</source>
        <translation>마모 측정 입력</translation>
    </message>
    <message>
        <source>Input for breakage detection</source>
        <translation>파손 감지 입력</translation>
    </message>
    <message>
        <source>Wear tolerance L [%1]: </source>
        <translation>마모 공차 L [%1]: </translation>
    </message>
    <message>
        <source>Breakage tolerance L [%1]: </source>
        <translation>파손 공차 L [%1]: </translation>
    </message>
</context>
<context>
    <name>LaserInputReferenceToolPage</name>
    <message>
        <source>Input for reference tool</source>
        <translation>기준 공구 입력</translation>
    </message>
    <message>
        <source>Radius [%1]: </source>
        <translation>반경 [%1]: </translation>
    </message>
    <message>
        <source>Cylinder height [%1]: </source>
        <translation>원통 높이 [%1]: </translation>
    </message>
</context>
<context>
    <name>LaserInputWearMeasurementPage</name>
    <message>
        <source>Input for wear %1 measurement</source>
        <translation>마모 측정 %1 입력</translation>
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
</context>
<context>
    <name>LaserMeasurementSelectionPage</name>
    <message>
        <source>Measurement selection</source>
        <translation>측정 선택</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>길이</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>반경</translation>
    </message>
    <message>
        <source>Length + Radius</source>
        <translation>길이 + 반경</translation>
    </message>
    <message>
        <source>Tool: %1</source>
        <translation>공구: %1</translation>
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
    <name>LaserToolSelectionPage</name>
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
        <source>Step drill</source>
        <translation>단차 드릴</translation>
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
        <source>KQ (Type 0)</source>
        <translation>KQ (유형 0)</translation>
    </message>
    <message>
        <source>KQ (Type 1)</source>
        <translation>KQ (유형 1)</translation>
    </message>
    <message>
        <source>KQ-H** (Type 2)</source>
        <translation>KQ-H** (유형 2)</translation>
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
