<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>TouchProbeInputMeasuringPage</name>
    <message>
        <source>Input workpiece measuring</source>
        <translation>공작물 측정 입력</translation>
    </message>
    <message>
        <source>Measurement: %1</source>
        <translation>측정: %1</translation>
    </message>
    <message>
        <source>Touching position [%1]: </source>
        <translation>접촉 위치 [%1]: </translation>
    </message>
    <message>
        <source>Measuring path [%1]: </source>
        <translation>측정 경로 [%1]: </translation>
    </message>
    <message>
        <source> Extended measuring functions</source>
        <translation> 확장 측정 기능</translation>
    </message>
    <message>
        <source>Tolerance [%1]: </source>
        <translation>공차 [%1]: </translation>
    </message>
    <message>
        <source>Safety distance stylus [%1]: </source>
        <translation>스타일러스 안전 거리 [%1]: </translation>
    </message>
    <message>
        <source>Tool number of tool to be corrected: </source>
        <translation>보정할 공구의 공구 번호: </translation>
    </message>
</context>
<context>
    <name>TouchProbeInputReferencingPage</name>
    <message>
        <source>Input workoffset</source>
        <translation>공작물 원점 입력</translation>
    </message>
    <message>
        <source>Workoffset: %1</source>
        <translation>공작물 원점: %1</translation>
    </message>
    <message>
        <source>Not possible!</source>
        <translation>불가능합니다!</translation>
    </message>
    <message>
        <source>Measuring path [%1]: </source>
        <translation>측정 경로 [%1]: </translation>
    </message>
    <message>
        <source>Touching position [%1]: </source>
        <translation>접촉 위치 [%1]: </translation>
    </message>
    <message>
        <source> Extended measuring functions</source>
        <translation> 확장 측정 기능</translation>
    </message>
    <message>
        <source>Safety distance stylus [%1]: </source>
        <translation>스타일러스 안전 거리 [%1]: </translation>
    </message>
</context>
<context>
    <name>WorkOffsetBlock</name>
    <message>
        <source>Number of WCS: </source>
        <translation>공작물 좌표계 번호: </translation>
    </message>
    <message>
        <source>Extended WCS number: </source>
        <translation>확장 공작물 좌표계 번호: </translation>
    </message>
</context>
<context>
    <name>WorkpieceInputFormFrame</name>
    <message>
        <source>Please enter your data:</source>
        <translation>데이터를 입력하십시오:</translation>
    </message>
    <message>
        <source>Diameter of the bore [%1]: </source>
        <translation>보어 직경 [%1]: </translation>
    </message>
    <message>
        <source>Diameter of the shaft [%1]: </source>
        <translation>축 직경 [%1]: </translation>
    </message>
    <message>
        <source>Inside width [%1]: </source>
        <translation>내폭 [%1]: </translation>
    </message>
    <message>
        <source>Outside width [%1]: </source>
        <translation>외폭 [%1]: </translation>
    </message>
</context>
<context>
    <name>WorkpieceNominalRows</name>
    <message>
        <source>Nominal position [%1]: </source>
        <translation>공칭 위치 [%1]: </translation>
    </message>
    <message>
        <source>Nominal position centre point: </source>
        <translation>중심점 공칭 위치: </translation>
    </message>
    <message>
        <source>Nominal position %1 [%2]: </source>
        <translation>공칭 위치 %1 [%2]: </translation>
    </message>
</context>
<context>
    <name>WorkpieceProbingRows</name>
    <message>
        <source>Measuring direction: </source>
        <translation>측정 방향: </translation>
    </message>
    <message>
        <source>Measuring position Z [%1]: </source>
        <translation>측정 위치 Z [%1]: </translation>
    </message>
    <message>
        <source>Traverse path Z [%1]: </source>
        <translation>이동 경로 Z [%1]: </translation>
    </message>
    <message>
        <source>Angles of probing [°]: </source>
        <translation>프로빙 각도 [°]: </translation>
    </message>
    <message>
        <source>Safety distance stylus [%1]: </source>
        <translation>스타일러스 안전 거리 [%1]: </translation>
    </message>
</context>
</TS>
