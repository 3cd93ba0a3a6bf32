/*
 * Holds a solid's boundary as three owning lists whose elements are handed around as raw pointers.
 * The cutting members form a chain: GetCrossPnt collects crossing points, GetSliceLine turns them
 * into segments, SetCrack opens very short edges where the crossings meet the body's edges, and
 * Divide uses segments and cracks to cut the faces. Separate then moves the faces on one side of a
 * plane, with their edges and spots, into another body. The cleaning members merge or collapse
 * small faces and edges through the same Create and Remove operators.
 */
#pragma once

#include "Element3F.h"
#include "SliceLine3F.h"
#include "SpotOffset3F.h"

#include <cstdio>
#include <memory>
#include <vector>

class CPlane3F;
class CPointList2F;
class CPointPtrArray;
class CVector2F;
class CVector3F;
class CrossPointArray;
class Edge3F;
class Face3F;
class Spot3F;

using FaceList = std::vector<std::unique_ptr<Face3F>>;
using EdgeList = std::vector<std::unique_ptr<Edge3F>>;
using SpotList = std::vector<std::unique_ptr<Spot3F>>;

// A solid or shell: it owns its faces, edges and spots and changes them only
// through the topological operators below, which keep face loops and spot
// rings closed. Every element an operator makes takes an identifier in the
// body's field. Failures are CAlert records carrying the operator's own text.
class Body3F : public Element3F {
public:
    // A body for the loader; it takes no identifier.
    Body3F();
    // Defined out of line because the face, edge and spot classes are only forward declared here,
    // and unique_ptr needs the complete type to delete its element.
    ~Body3F() override;

    int GetType() const override { return kBodyType; }

    int TakeId(int fieldId);
    int ReleaseId();

    // The reference follows the live list: an operator that adds or removes a face invalidates
    // iterators into it, and the faces themselves can still be changed through it.
    const FaceList& GetFaceList() const { return m_faces; }
    const EdgeList& GetEdgeList() const { return m_edges; }
    const SpotList& GetSpotList() const { return m_spots; }
    // Fills a separate list of raw pointers, which can be walked while operators change the body.
    // A pointer in it may outlive its element, so test it with HasFace, HasEdge or HasSpot before
    // use.
    void GetFaces(std::vector<Face3F*>& faces) const;
    void GetEdges(std::vector<Edge3F*>& edges) const;
    void GetSpots(std::vector<Spot3F*>& spots) const;

    // Take an element out of the body's list; the caller receives it (null when
    // the body did not hold it).
    std::unique_ptr<Spot3F> UnlistSpot(const Spot3F* spot);
    std::unique_ptr<Edge3F> UnlistEdge(const Edge3F* edge);
    std::unique_ptr<Face3F> UnlistFace(const Face3F* face);
    bool HasEdge(const Edge3F* edge) const;
    bool HasFace(const Face3F* face) const;
    bool HasSpot(const Spot3F* spot) const;
    // Hand an element to the body (used when loading and separating).
    void AdoptFace(std::unique_ptr<Face3F> face);
    void AdoptEdge(std::unique_ptr<Edge3F> edge);
    void AdoptSpot(std::unique_ptr<Spot3F> spot);

    // Topological operators.
    void CreateFirstEdge(const CVector3F& p1, const CVector3F& p2, Spot3F*& s1, Spot3F*& s2, Edge3F*& e,
                         Face3F*& f);
    bool RemoveFirstEdge(Spot3F* s1, Spot3F* s2, Edge3F* e, Face3F* f, CVector3F& p1, CVector3F& p2);
    void CreateSE(Face3F* face, Spot3F* spot, const CVector3F& position, Spot3F*& newSpot, Edge3F*& newEdge);
    bool RemoveSE(Face3F* face, Spot3F* spot, Edge3F* edge, Spot3F*& remaining, CVector3F& position);
    void CreateEF(Spot3F* a, Spot3F* b, Face3F* face, Edge3F*& newEdge, Face3F*& newFace);
    // Callers in the cutting code pass a face that borders the edge. Divide keeps the reported
    // survivor because its last step needs the face left after the merges.
    bool RemoveEF(Edge3F* edge, Face3F* face, Spot3F*& head, Spot3F*& foot, Face3F*& survivor);
    void CreateSEDIV(Edge3F* e1, Edge3F* e2, Spot3F* spot, const CVector3F& position, Spot3F*& newSpot,
                     Edge3F*& newEdge);
    bool RemoveSEDIV(Edge3F* edge, Spot3F* spot, Edge3F*& first, Edge3F*& second);
    // The given edge stays in use and newEdge is the added piece, so code that is still walking
    // edges has to look at both.
    void InsertSpot(Edge3F* edge, const CVector3F& position, Edge3F*& newEdge, Spot3F*& newSpot);
    bool RemoveSpot(Edge3F* edge, Spot3F* spot, CVector3F& position);
    // For an edge with the same face on both sides, where RemoveEF has no second face to merge.
    // Divide ends with it.
    bool RemoveEdgeCreateFace(Edge3F* edge, Face3F* face, Face3F*& newFace, Spot3F*& head, Spot3F*& foot);
    void BridgeSpotToEdge(Spot3F* spot, Edge3F* edge, Edge3F*& headSide, Edge3F*& footSide);
    void CreateEdgeBetween(Spot3F* a, Spot3F* b, Edge3F* g, Face3F* face, Edge3F*& newEdge);
    void CreateEFF(Spot3F* a, Spot3F* b, Face3F* face, Edge3F*& newEdge, Face3F*& left, Face3F*& right);
    void CreateTwoSpots(const CVector3F& p1, const CVector3F& p2, Spot3F*& s1, Spot3F*& s2);
    void ParallelEdgeAtHead(Spot3F* spot, Edge3F* edge, Edge3F*& newEdge);
    void ParallelEdgeAtFoot(Spot3F* spot, Edge3F* edge, Edge3F*& newEdge);

    // Face and prism makers, loop copies and moves.
    bool CreateFace(const std::vector<CVector3F>& points, Face3F*& f, Face3F*& g,
                    std::vector<Edge3F*>& edges);
    bool CreateFace(const std::vector<CVector2F>& points, Face3F*& f, Face3F*& g,
                    std::vector<Edge3F*>& edges);
    bool CreateFace(const CPointList2F& points, Face3F*& f, Face3F*& g, std::vector<Edge3F*>& edges);
    bool CreateFace(const CPointPtrArray& points, Face3F*& f, Face3F*& g, std::vector<Edge3F*>& edges);
    bool CreateOpper(const std::vector<CVector2F>& points, double height, std::vector<Face3F*>& faces,
                     std::vector<Edge3F*>& edges);
    bool CreateOpper(const CPointPtrArray& points, double height, std::vector<Face3F*>& faces,
                     std::vector<Edge3F*>& edges);
    bool CreateOpper(const CPointList2F& points, double height, std::vector<Face3F*>& faces,
                     std::vector<Edge3F*>& edges);
    bool CreateOpper(const CPointList2F& points, const CPlane3F& bottom, const CPlane3F& top,
                     std::vector<Face3F*>& faces, std::vector<Edge3F*>& edges);
    bool CreateOpper(const std::vector<CVector2F>& points, const CPlane3F& bottom, const CPlane3F& top,
                     std::vector<Face3F*>& faces, std::vector<Edge3F*>& edges);
    bool DuplicateLoop(Face3F* face, std::vector<Edge3F*>& edges);
    bool OffsetFace(Face3F* face, std::vector<SpotOffset3F>& offsets, std::vector<Edge3F*>& edges);
    void Scale(double factor, bool scaleX, bool scaleY, bool scaleZ);
    void Lift(double dz);
    bool Translate(const CVector3F& offset);
    bool RotateXY(const CVector2F& from, const CVector2F& to);

    // Crossing, cutting, dividing, separating and cleaning.
    bool GetCrossPnt(CrossPointArray& crossings, Body3F* other);
    // Unlike the overload for two bodies, this one empties crossings first and returns false when
    // the plane meets no edge.
    bool GetCrossPnt(CrossPointArray& crossings, const CPlane3F& plane, const CVector3F& direction);
    bool Slice(Body3F* other);
    bool GetSliceLine(const CrossPointArray& crossings, SliceLineArray& segments);
    // A null face selects the crossings that carry no face, the kind recorded when cutting with a
    // plane.
    bool GetSliceLine(const CrossPointArray& crossings, Face3F* face, SliceLineArray& segments);
    bool SetCrack(const CrossPointArray& crossings, const SliceLineArray& segments,
                  std::vector<Edge3F*>& cracks);
    // Needs at least one crack; with none it returns false before touching the body.
    bool Divide(const SliceLineArray& segments, const std::vector<Edge3F*>& cracks);
    bool Separate(const CPlane3F& plane, const CVector3F& direction, Body3F*& newBody);
    bool SplitEdgesAtCrossPoints(const CrossPointArray& crossings);
    bool IsBehindAll(const CVector3F& point) const;
    bool GetSelfCrossPoints(CrossPointArray& crossings, const std::vector<Face3F*>& skipped);
    bool GetSelfSliceLines(const CrossPointArray& crossings, SliceLineArray& segments,
                           const std::vector<Face3F*>& skipped);
    bool SplitFaceEdgesAtSpots(Face3F* face, std::vector<Spot3F*>& newSpots);
    bool SplitFaceAtCoincidentSpots(Face3F* face, std::vector<Face3F*>& newFaces,
                                    std::vector<Edge3F*>& newEdges);
    bool ConnectCoincidentSpots(Face3F* face, const std::vector<Spot3F*>& spots,
                                std::vector<Face3F*>& newFaces, std::vector<Edge3F*>& newEdges);
    bool RemoveDegenerateFaces(std::vector<Face3F*>& faces);
    bool MergeCoplanarFaces(const std::vector<Edge3F*>& edges);
    bool RemoveCollinearSpots();
    // Judges the shortest edge against the longest one of the same loop, so the result does not
    // depend on the model's scale. RemoveShortEdges uses a fixed length instead.
    bool CollapseShortestEdge(Face3F* face);
    bool CollapseShortEdges(Face3F* face);
    // A null face means all edges of the body.
    bool RemoveShortEdges(Face3F* face);
    bool CheckConsistency() const;

    bool Dump(std::FILE* file) const;

private:
    // Lets Field3F reach the private constructor below; Separate asks the field's CreateBody for
    // its new body rather than constructing one itself.
    friend class Field3F;
    // A body in a field, with the next free body identifier.
    explicit Body3F(Field3F* field);

    Field3F* RequireField() const;
    std::unique_ptr<Spot3F> MakeSpot(const CVector3F& position) const;
    std::unique_ptr<Edge3F> MakeEdge() const;
    std::unique_ptr<Face3F> MakeFace() const;
    void DeleteSpot(const Spot3F* spot);
    void DeleteEdge(const Edge3F* edge);
    void DeleteFace(const Face3F* face);

    static void FitWing(Edge3F* e, Edge3F* ringEdge, const Spot3F* end, bool onLeft, bool atStart,
                        const char* fault);
    void LabelLeftLoop(Edge3F* e, Face3F* face) const;
    void LabelRightLoop(Edge3F* e, Face3F* face) const;
    void ExtrudePrism(const std::vector<CVector3F>& bottom, const std::vector<CVector3F>& top,
                      std::vector<Face3F*>& faces, std::vector<Edge3F*>& edges);
    void JoinSpotsInLoop(const std::vector<Spot3F*>& spots, Face3F* face);
    static void ReplaceWings(const std::vector<Edge3F*>& ring, const Edge3F* from, const Edge3F* to);
    std::vector<Edge3F*> RingOf(const Spot3F* spot) const;

    // Growing a vector moves the unique_ptr objects but not the elements, so raw pointers to
    // elements stay valid while iterators do not. Members are destroyed in reverse order, spots
    // first and faces last.
    FaceList m_faces;
    EdgeList m_edges;
    SpotList m_spots;
};
