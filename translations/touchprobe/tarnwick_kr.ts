<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>DimensionSwitch</name>
    <message>
        <source>Absolute</source>
        <translation>절대</translation>
    </message>
    <message>
        <source>Relative</source>
        <translation>상대</translation>
    </message>
    <message>
        <source>Dimension: </source>
        <translation>치수 방식: </translation>
    </message>
</context>
<context>
    <name>TouchProbeAuxilaryFunctionsSelectionPage</name>
    <message>
        <source>Protected move</source>
        <translation>보호 이동</translation>
    </message>
    <message>
        <source>Check of availability of components</source>
        <translation>부품 유무 확인</translation>
    </message>
    <message>
        <source>Auxilary functions</source>
        <translation>보조 기능</translation>
    </message>
    <message>
        <source>Please select a auxilary function</source>
        <translation>보조 기능을 선택하십시오</translation>
    </message>
</context>
<context>
    <name>TouchProbeCalibrationSelectionPage</name>
    <message>
        <source>Calibration in axes X and Y</source>
        <translation>X축 및 Y축 교정</translation>
    </message>
    <message>
        <source>Calibration in Z-axis</source>
        <translation>Z축 교정</translation>
    </message>
    <message>
        <source>Spindle probe calibration</source>
        <translation>스핀들 프로브 교정</translation>
    </message>
    <message>
        <source>Please select your calibration</source>
        <translation>교정을 선택하십시오</translation>
    </message>
</context>
<context>
    <name>TouchProbeCyclePage</name>
    <message>
        <source>Macro call for %1
%2</source>
        <translation>%1 매크로 호출
%2</translation>
    </message>
    <message>
        <source>measurement</source>
        <translation>측정</translation>
    </message>
    <message>
        <source>workoffset</source>
        <translation>공작물 원점</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>결과:</translation>
    </message>
    <message>
        <source>There is no macro call for this task.</source>
        <translation>이 작업에 대한 매크로 호출이 없습니다.</translation>
    </message>
</context>
<context>
    <name>TouchProbeInputAuxilaryFunctionsPage</name>
    <message>
        <source>Input auxilary functions</source>
        <translation>보조 기능 입력</translation>
    </message>
    <message>
        <source>Please enter your data:</source>
        <translation>데이터를 입력하십시오:</translation>
    </message>
    <message>
        <source>Target position in the active WCS: </source>
        <translation>활성 공작물 좌표계의 목표 위치: </translation>
    </message>
    <message>
        <source>Traverse path in the active WCS: </source>
        <translation>활성 공작물 좌표계의 이동 경로: </translation>
    </message>
    <message>
        <source>Retraction to start position</source>
        <translation>시작 위치로 복귀</translation>
    </message>
    <message>
        <source>Stop on target position</source>
        <translation>목표 위치에서 정지</translation>
    </message>
    <message>
        <source>If a component is available, the probe is always moved back to the start position.</source>
        <translation>부품이 있으면 프로브는 항상 시작 위치로 돌아갑니다.</translation>
    </message>
    <message>
        <source>Enter X, Y or Z</source>
        <translation>X, Y 또는 Z를 입력하십시오</translation>
    </message>
</context>
<context>
    <name>TouchProbeInputCalibrationPage</name>
    <message>
        <source>Input calibration</source>
        <translation>교정 입력</translation>
    </message>
    <message>
        <source>Please enter your data:</source>
        <translation>데이터를 입력하십시오:</translation>
    </message>
    <message>
        <source>μ-precise diameter of the calibration ring [%1]: </source>
        <translation>교정 링의 μ 정밀 직경 [%1]: </translation>
    </message>
    <message>
        <source>Distance of probe ball to calibration surface [%1]: </source>
        <translation>프로브 볼과 교정 면 사이의 거리 [%1]: </translation>
    </message>
</context>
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
    <name>TouchProbeMeasurementSelectionPage</name>
    <message>
        <source>Measurement selection</source>
        <translation>측정 선택</translation>
    </message>
    <message>
        <source>Workoffset</source>
        <translation>공작물 원점</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>측정</translation>
    </message>
    <message>
        <source>Task: %1</source>
        <translation>작업: %1</translation>
    </message>
    <message>
        <source>Please select the measurement:</source>
        <translation>측정을 선택하십시오:</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>측정</translation>
    </message>
</context>
<context>
    <name>TouchProbeViews</name>
    <message>
        <source>Task</source>
        <translation>작업</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>교정</translation>
    </message>
    <message>
        <source>Auxilary</source>
        <translation>보조</translation>
    </message>
    <message>
        <source>Task selection</source>
        <translation>작업 선택</translation>
    </message>
    <message>
        <source>Spindle probe calibration</source>
        <translation>스핀들 프로브 교정</translation>
    </message>
    <message>
        <source>Auxilary functions selection</source>
        <translation>보조 기능 선택</translation>
    </message>
</context>
<context>
    <name>TouchProbeWorkpieceMeasurementSelectionPage</name>
    <message>
        <source>Single point</source>
        <translation>단일 점</translation>
    </message>
    <message>
        <source>Corner in 2 axes</source>
        <translation>2축 코너</translation>
    </message>
    <message>
        <source>Corner in 3 axes</source>
        <translation>3축 코너</translation>
    </message>
    <message>
        <source>Inside diameter</source>
        <translation>내경</translation>
    </message>
    <message>
        <source>Inside diameter 3 measuring points</source>
        <translation>내경 3 측정점</translation>
    </message>
    <message>
        <source>Inside diameter with obstacle</source>
        <translation>장애물이 있는 내경</translation>
    </message>
    <message>
        <source>Outside diameter</source>
        <translation>외경</translation>
    </message>
    <message>
        <source>Outside diameter 3 measuring points</source>
        <translation>외경 3 측정점</translation>
    </message>
    <message>
        <source>Inside width</source>
        <translation>내폭</translation>
    </message>
    <message>
        <source>Inside width with obstacle</source>
        <translation>장애물이 있는 내폭</translation>
    </message>
    <message>
        <source>Outside width</source>
        <translation>외폭</translation>
    </message>
    <message>
        <source>Task selection</source>
        <translation>작업 선택</translation>
    </message>
    <message>
        <source>Please select your task</source>
        <translation>작업을 선택하십시오</translation>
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
    <message>
        <source>None</source>
        <translation>없음</translation>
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
